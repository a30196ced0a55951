#pragma once
// Lines of comma-separated fields, text in double quotes, each line ended by CR LF; read back
// one field at a time across line ends.
#include <cstdint>
#include <variant>
#include <vector>

#include "os/data_files.h"

namespace kit {

// An integer (16-bit range), a text or a single-precision real.
using Field = std::variant<int, console::Bytes, float>;

// Writes one line of fields to a text file open for output on channel.
void WriteFields(console::DataFiles& con, int channel, const std::vector<Field>& fields);

// The next field of a text file open for input; error 62 past the last field, error 6 for an
// integer out of range. Both go through the console's fault handler.
console::Bytes ReadTextField(console::DataFiles& con, int channel);
int16_t ReadIntegerField(console::DataFiles& con, int channel);

// True when nothing but blanks and zero bytes is left before the end of a text file open for
// input, so that reading another field would raise error 62 (the file was cut short after a
// separator). Reads nothing.
bool OnlyBlanksLeft(console::DataFiles& con, int channel);

// The same reads on text already in memory (a file read whole by a tool that never opens it
// through a console): errors 62 and 6 are raised as console::BasicError, and a failed read
// leaves in.pos where it was.
console::Bytes ReadTextField(console::TextInput& in);
int16_t ReadIntegerField(console::TextInput& in);
bool OnlyBlanksLeft(const console::TextInput& in);

}  // namespace kit
