/*
 * Wraps whole-file writes and reads of comma-separated fields in the opening and closing of one
 * channel, leaving the form of each field to WriteFields and ReadTextField.
 */
#include "season/delimited_file.h"

namespace kit {

void WriteFieldsFile(console::DataFiles& con, const std::string& name, int channel,
                     const std::vector<Field>& fields, int lines) {
  con.CloseChannel(channel);
  con.OpenTextFile(name, channel, console::TextMode::Output);
  for (int i = 0; i < lines; ++i) WriteFields(con, channel, fields);
  con.CloseChannel(channel);
}

void OpenForReading(console::DataFiles& con, const std::string& name, int channel) {
  con.CloseChannel(channel);
  con.OpenTextFile(name, channel, console::TextMode::Input);
}

std::vector<console::Bytes> ReadTextFieldsFile(console::DataFiles& con, const std::string& name,
                                               int channel, int count) {
  std::vector<console::Bytes> fields;
  if (!con.FileExists(name)) return fields;
  OpenForReading(con, name, channel);
  // The count is tested first, so fields past it stay unread; with four fields and a count of 6,
  // the blank test ends the loop after four.
  while (static_cast<int>(fields.size()) < count && !OnlyBlanksLeft(con, channel))
    fields.push_back(ReadTextField(con, channel));
  con.CloseChannel(channel);
  return fields;
}

}  // namespace kit
