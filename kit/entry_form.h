#pragma once
// The entry-form engine of the three programs: a table of fields edited in place with the field
// editor, the entries remembered for the whole run, the game-number checks, the program's own
// moves between fields and the Y/N confirmation.
#include <functional>
#include <span>
#include <vector>

#include "kit/fixed_record.h"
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

// Where the game number's start text comes from: the remembered game number (adding), or the
// record's own (editing, so that passing over it never changes the record).
enum class KeyStart { Remembered, FromRecord };

// Edits from form field `first` until a move past the last field (true). False when the game
// number was refused (empty, or a blank first), after its message. Each other field starts from
// its text without trailing blanks, or the remembered entry when that is empty; every edited
// text is remembered and stored into the record.
bool EditFormFields(Ui& ui, const EntryForm& form, FixedRecord& record, FormMemory& memory,
                    int first = 0, KeyStart keyStart = KeyStart::Remembered);

// Blanks blankRow inside the frame (0: none), clears rows 21 to 23 and asks "Is this correct
// and ready to put in file?  (Y/N)"; false for N.
bool ConfirmEntry(Ui& ui, int blankRow);

// Draws, edits and confirms until the user accepts; N or a refused game number start the form
// again from draw.
void FillEntryForm(Ui& ui, const EntryForm& form, FixedRecord& record, FormMemory& memory,
                   const std::function<void()>& draw, int blankRowAtConfirm);

}  // namespace kit
