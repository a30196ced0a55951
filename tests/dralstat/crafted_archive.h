#pragma once
// ZIP archives made member by member, to hand a restore what no backup of a season holds: a list
// that claims more than a file can hold or lies about a size, bytes no program wrote, names of
// no season file. Written with libarchive as a backup is, deflated.
#include <archive.h>
#include <archive_entry.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace stats_testing {

struct Member {
  std::string name;
  std::string bytes;
};

// The archive of the members in their order.
inline std::string ZipOf(const std::vector<Member>& members) {
  std::string zip;
  const std::unique_ptr<struct archive, int (*)(struct archive*)> a(archive_write_new(), archive_write_free);
  archive_write_set_format_zip(a.get());
  archive_write_zip_set_compression_deflate(a.get());
  archive_write_set_bytes_in_last_block(a.get(), 1);
  archive_write_open2(
      a.get(), &zip, nullptr,
      [](struct archive*, void* out, const void* bytes, size_t length) -> la_ssize_t {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), length);
        return static_cast<la_ssize_t>(length);
      },
      nullptr, nullptr);
  for (const Member& m : members) {
    const std::unique_ptr<struct archive_entry, void (*)(struct archive_entry*)> entry(archive_entry_new(),
                                                                                      archive_entry_free);
    archive_entry_set_pathname(entry.get(), m.name.c_str());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), static_cast<la_int64_t>(m.bytes.size()));
    archive_write_header(a.get(), entry.get());
    archive_write_data(a.get(), m.bytes.data(), m.bytes.size());
  }
  archive_write_close(a.get());
  return zip;
}

// The list a backup begins with, naming these files with these sizes.
inline std::string ListOf(const std::vector<std::pair<std::string, int64_t>>& files) {
  std::string list = "DRAL SEASON BACKUP 1\r\n";
  for (const auto& [name, size] : files) list += name + "," + std::to_string(size) + "\r\n";
  return list + "END\r\n";
}

// A backup of these files as a backup lists them: the list, then each file.
inline std::string BackupOf(const std::vector<Member>& files) {
  std::vector<std::pair<std::string, int64_t>> listed;
  for (const Member& f : files) listed.emplace_back(f.name, static_cast<int64_t>(f.bytes.size()));
  std::vector<Member> members = {{"dral-backup.txt", ListOf(listed)}};
  members.insert(members.end(), files.begin(), files.end());
  return ZipOf(members);
}

// Bytes no program wrote, the same every run.
inline std::string RandomBytes(std::size_t length, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(length, '\0');
  for (char& c : bytes) c = static_cast<char>(generator() & 0xff);
  return bytes;
}

}  // namespace stats_testing
