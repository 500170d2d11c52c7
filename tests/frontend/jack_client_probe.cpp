// Opens a JACK client as any JACK program does, for the music test.
//   jack_client_probe open   opens and closes a client; it hangs where the store is locked
//   jack_client_probe break  dies by SIGKILL inside the open, the moment the client library
//                            first flushes its store, as a program killed at its start does;
//                            the store is left locked for every later client
// The client library is looked up at run time, so the test needs no JACK headers to build.
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {
bool breaking = false;
}

// Exported from the program (it is linked with its symbols visible), so the store's library
// calls this one instead of the C library's.
extern "C" int fdatasync(int fd) {
  if (breaking) raise(SIGKILL);
  return fsync(fd);
}

int main(int argc, char* argv[]) {
  if (argc != 2 || (std::strcmp(argv[1], "open") != 0 && std::strcmp(argv[1], "break") != 0)) {
    std::fprintf(stderr, "usage: %s open|break\n", argv[0]);
    return 2;
  }
  breaking = std::strcmp(argv[1], "break") == 0;
  void* jack = dlopen("libjack.so.0", RTLD_NOW);
  if (jack == nullptr) {
    std::fprintf(stderr, "no JACK client library: %s\n", dlerror());
    return 3;
  }
  using Open = void* (*)(const char*, int, int*, ...);
  using Close = int (*)(void*);
  auto open = reinterpret_cast<Open>(dlsym(jack, "jack_client_open"));
  auto close = reinterpret_cast<Close>(dlsym(jack, "jack_client_close"));
  if (open == nullptr || close == nullptr) return 3;
  constexpr int kNoStartServer = 1;
  int status = 0;
  void* client = open("velmora-test", kNoStartServer, &status);
  if (client != nullptr) close(client);
  // Reaching here while breaking means the store was never flushed: nothing was broken.
  return breaking ? 4 : 0;
}
