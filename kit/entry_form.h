#pragma once
// The entry-form engine of the three programs: a table of fields edited in place with the field
// editor, the entries remembered for the whole run, the game-number checks, the program's own
// moves between fields and the Y/N confirmation.
#include <functional>
#include <span>
#include <vector>

#include "season/fixed_record.h"
#include "kit/ui.h"

namespace kit {

struct FormField {
  int row;
  int labelColumn;
  const char* label;
  int editColumn;
  int editWidth;  // the longest text that may be typed
  int field;      // of the record
};

// Where PgUp and PgDn lead: the first field, the last one, or simply the next one.
enum class PageMove { ToFirst, ToLast, Next };

struct FormMoves {
  int upFromFirst;  // the form field Up on the first field goes to
  PageMove pgUp;
  PageMove pgDn;
};

// Field 0 of the table is the game number, the record's key.
struct EntryForm {
  std::span<const FormField> fields;
  FormMoves moves;
};

// What the form remembers for the whole run: the game number (upper-cased) and the text last
// left in every other field (index 0 unused).
struct FormMemory {
  explicit FormMemory(std::size_t fields) : entries(fields) {}
  console::Bytes key;
  std::vector<console::Bytes> entries;
};

// The field the exit code leads to from field; fields.size() is the confirmation. Down on the
// last field stays there; Enter and Esc always go on.
int NextField(const EntryForm& form, int field, int exitCode);

// Every label at its row and column.
void DrawFormLabels(console::Console& con, const EntryForm& form);

// How the fields start and what the form remembers. Adding: the game number starts from the
// remembered one, every other field from its text without trailing blanks or, when that is
// empty, the remembered entry; every edited text is remembered. Editing: every field starts
// from the record's own text, a blank field blank, and nothing is remembered, so that passing
// over a field never changes the record and the next add offers what was typed into an add.
enum class FormMode { Adding, Editing };

// Edits from form field `first` until a move past the last field (true). False when the game
// number was refused (empty, or a blank first), after its message. Every edited text is stored
// into the record.
bool EditFormFields(Ui& ui, const EntryForm& form, FixedRecord& record, FormMemory& memory,
                    int first = 0, FormMode mode = FormMode::Adding);

// The answer to the confirmation: N types the form again, Esc leaves it with nothing stored,
// any other key stores the record.
enum class Confirmation { Store, Again, Leave };

// Blanks blankRow inside the frame (0: none), clears rows 21 to 23, asks "Is this correct and
// ready to put in file?  (Y/N)" and waits for the answer.
Confirmation ConfirmEntry(Ui& ui, int blankRow);

// Draws, edits and confirms until the user stores (true) or leaves at the confirmation with
// Esc (false); N or a refused game number start the form again from draw.
bool FillEntryForm(Ui& ui, const EntryForm& form, FixedRecord& record, FormMemory& memory,
                   const std::function<void()>& draw, int blankRowAtConfirm);

}  // namespace kit
