#pragma once
// Small delimited text files read and written whole within one operation: the team totals and
// the pitcher names.
#include <string>
#include <vector>

#include "season/delimited.h"

namespace kit {

// One line of fields as the writer writes it, CR LF included.
console::Bytes FieldsLine(const std::vector<Field>& fields);

// Replaces the file with the line of fields written `lines` times; the new file takes the old
// one's place atomically when the channel is closed. Precondition: nothing else uses channel.
void WriteFieldsFile(console::DataFiles& con, const std::string& name, int channel,
                     const std::vector<Field>& fields, int lines = 1);

// Opens the file for input on channel, closing whatever a read cut short left open there.
void OpenForReading(console::DataFiles& con, const std::string& name, int channel);

// Up to count text fields of the file, read as the reader reads text fields; fewer when the
// file ends first (a short file, or one another editor cut short after a comma: blanks and
// zero bytes after the last field end it), none when it does not exist. Never reads past the
// end, so it never raises error 62.
std::vector<console::Bytes> ReadTextFieldsFile(console::DataFiles& con, const std::string& name,
                                               int channel, int count);

}  // namespace kit
