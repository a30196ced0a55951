/*
 * Turns a list of fields into one comma-separated line, built whole before it goes to the output
 * channel.
 */
#include "text/numbers.h"
#include "season/delimited.h"
#include "season/delimited_file.h"

namespace kit {

namespace {

console::Bytes FieldText(const Field& field) {
  if (const int* i = std::get_if<int>(&field)) return std::to_string(*i);
  if (const float* r = std::get_if<float>(&field)) return console::RealDigits(*r);
  return "\"" + std::get<console::Bytes>(field) + "\"";
}

}  // namespace

console::Bytes FieldsLine(const std::vector<Field>& fields) {
  console::Bytes line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Commas stand between fields only: one before the CR LF would be read back as an extra, empty
    // text field.
    if (i > 0) line += ',';
    line += FieldText(fields[i]);
  }
  return line + "\r\n";
}

void WriteFields(console::DataFiles& con, int channel, const std::vector<Field>& fields) {
  con.files().Output(channel).WriteText(FieldsLine(fields));
}

}  // namespace kit
