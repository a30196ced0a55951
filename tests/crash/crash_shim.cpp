// Preloaded into a program under test: counts the calls that change files of the data folder
// (opening for writing, writes, flushes, renames, deletes, folders made and removed) and kills the process with SIGKILL
// at the one numbered DRAL_CRASH_AT, as a power cut or a kill -9 would stop it there. With
// DRAL_CRASH_COUNT set, the number of such calls made so far is written to that file after
// each of them, so that a run without a kill tells how many points there are.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

long gCalls = 0;

long CrashAt() {
  static const long at = [] {
    const char* value = getenv("DRAL_CRASH_AT");
    return value ? atol(value) : 0L;
  }();
  return at;
}

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool IsRegularFile(int fd) {
  struct stat st;
  return fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

// One more changing call is about to be made: the point to stop at, perhaps.
void Point() {
  ++gCalls;
  if (const char* countFile = getenv("DRAL_CRASH_COUNT")) {
    static auto realOpen = Next<int (*)(const char*, int, ...)>("open");
    static auto realWrite = Next<ssize_t (*)(int, const void*, size_t)>("write");
    const int fd = realOpen(countFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
      char text[32];
      const int n = snprintf(text, sizeof text, "%ld\n", gCalls);
      if (realWrite(fd, text, static_cast<size_t>(n)) < 0) {
      }
      close(fd);
    }
  }
  if (gCalls == CrashAt()) kill(getpid(), SIGKILL);
}

bool Changes(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = static_cast<mode_t>(va_arg(args, int));
  va_end(args);
  if (Changes(flags)) Point();
  return Next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = static_cast<mode_t>(va_arg(args, int));
  va_end(args);
  if (Changes(flags)) Point();
  return Next<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

int mkstemp(char* pattern) {
  Point();
  return Next<int (*)(char*)>("mkstemp")(pattern);
}

int mkstemp64(char* pattern) {
  Point();
  return Next<int (*)(char*)>("mkstemp64")(pattern);
}

ssize_t write(int fd, const void* data, size_t size) {
  if (IsRegularFile(fd)) Point();
  return Next<ssize_t (*)(int, const void*, size_t)>("write")(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  if (IsRegularFile(fd)) Point();
  return Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, data, size, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t size, off_t offset) {
  if (IsRegularFile(fd)) Point();
  return Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64")(fd, data, size, offset);
}

int fsync(int fd) {
  Point();
  return Next<int (*)(int)>("fsync")(fd);
}

int fdatasync(int fd) {
  Point();
  return Next<int (*)(int)>("fdatasync")(fd);
}

int ftruncate(int fd, off_t length) {
  Point();
  return Next<int (*)(int, off_t)>("ftruncate")(fd, length);
}

int rename(const char* from, const char* to) {
  Point();
  return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) {
  Point();
  return Next<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(
      fromDir, from, toDir, to, flags);
}

int unlink(const char* path) {
  Point();
  return Next<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int dir, const char* path, int flags) {
  Point();
  return Next<int (*)(int, const char*, int)>("unlinkat")(dir, path, flags);
}

char* mkdtemp(char* pattern) {
  Point();
  return Next<char* (*)(char*)>("mkdtemp")(pattern);
}

int mkdir(const char* path, mode_t mode) {
  Point();
  return Next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int rmdir(const char* path) {
  Point();
  return Next<int (*)(const char*)>("rmdir")(path);
}

int link(const char* from, const char* to) {
  Point();
  return Next<int (*)(const char*, const char*)>("link")(from, to);
}

}  // extern "C"
