/*
 * Runs a form as a loop of draw, edit and confirm. EditFormFields walks the field table by index:
 * EditField returns how the user left a field, and NextField turns that exit code and the form's
 * moves into the next index. The index one past the last field stands for the confirmation. Texts
 * go into the record field by field, so it already holds them when ConfirmEntry asks its question.
 */
#include "kit/entry_form.h"

#include "console/key_codes.h"
#include "kit/field_editor.h"
#include "kit/screen_helpers.h"

namespace kit {

using console::Bytes;

namespace {

int PageTarget(PageMove move, int field, int last) {
  switch (move) {
    case PageMove::ToFirst: return 0;
    case PageMove::ToLast: return last;
    case PageMove::Next: break;
  }
  // From the last field this gives the confirmation: with 5 fields, field 4 leads to 5.
  return field + 1;
}

const char* KeyProblem(const Bytes& key) {
  if (key.empty()) return "You MUST enter a Key Name";
  if (key[0] == ' ') return "A space is not allowed as the first character";
  return nullptr;
}

// A reference, because the entry is both read and overwritten through it; memory.entries must
// reach at least the form's last index.
Bytes& Remembered(FormMemory& memory, int at) {
  return at == 0 ? memory.key : memory.entries[static_cast<std::size_t>(at)];
}

Bytes StartText(const FixedRecord& record, FormMemory& memory, const FormField& f, int at,
                FormMode mode) {
  const Bytes text = record.Trimmed(f.field);
  if (mode == FormMode::Editing) return text;
  return at == 0 || text.empty() ? Remembered(memory, at) : text;
}

}  // namespace

int NextField(const EntryForm& form, int field, int exitCode) {
  const int last = static_cast<int>(form.fields.size()) - 1;
  switch (exitCode) {
    case kExitPgUp: return PageTarget(form.moves.pgUp, field, last);
    case kExitPgDn: return PageTarget(form.moves.pgDn, field, last);
    case kExitUp: return field == 0 ? form.moves.upFromFirst : field - 1;
    case kExitDown: return field == last ? last : field + 1;
    default: return field + 1;  // Enter or Esc; after the last field, the confirmation
  }
}

void DrawFormLabels(console::Console& con, const EntryForm& form) {
  for (const FormField& f : form.fields) WriteAt(con, f.row, f.labelColumn, f.label);
}

bool EditFormFields(Ui& ui, const EntryForm& form, FixedRecord& record, FormMemory& memory,
                    int first, FormMode mode) {
  const int end = static_cast<int>(form.fields.size());
  // Only an index equal to end finishes the loop, so first, upFromFirst and every other move must
  // lie between 0 and end.
  for (int at = first; at != end;) {
    const FormField& f = form.fields[static_cast<std::size_t>(at)];
    Bytes text = StartText(record, memory, f, at, mode);
    ui.con.MoveCursor(f.row, f.editColumn);
    const int exitCode = EditField(ui, text, f.editWidth);
    if (at == 0) text = console::Upper(text);
    // Remembered ahead of the check, so a refused key is offered for correction when the form
    // starts again; the record does not receive it.
    if (mode == FormMode::Adding) Remembered(memory, at) = text;
    if (const char* problem = at == 0 ? KeyProblem(text) : nullptr) {
      MessageAndWait(ui, problem);
      return false;
    }
    record.Set(f.field, text);
    at = NextField(form, at, exitCode);
  }
  return true;
}

Confirmation ConfirmEntry(Ui& ui, int blankRow) {
  if (blankRow > 0) ClearRows(ui.con, blankRow, blankRow, 2, 78);
  ClearRows(ui.con, 21, 23, 1, 80);
  CenterText(ui.con, 23, "Is this correct and ready to put in file?  (Y/N)");
  WaitKeyWithClock(ui);
  if (ui.LastKey == "N") return Confirmation::Again;
  if (ui.LastKey == console::keys::kEsc) return Confirmation::Leave;
  return Confirmation::Store;
}

bool FillEntryForm(Ui& ui, const EntryForm& form, FixedRecord& record, FormMemory& memory,
                   const std::function<void()>& draw, int blankRowAtConfirm) {
  for (;;) {
    draw();
    if (!EditFormFields(ui, form, record, memory)) continue;
    switch (ConfirmEntry(ui, blankRowAtConfirm)) {
      case Confirmation::Store: return true;
      case Confirmation::Leave: return false;
      // This leaves only the switch; the loop then goes round to draw again.
      case Confirmation::Again: break;
    }
  }
}

}  // namespace kit
