// Starts a program and prints the seconds from its start to the X server's map of its first
// window, as a player sees it appear; then ends the program, once its start-up has settled.
// Watching the server from here keeps the clock free of the shell's own forks.
// usage: first_map PROGRAM [ARGS...]   (on an X server without a window manager)
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double Seconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: first_map PROGRAM [ARGS...]\n");
    return 2;
  }
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "no X server\n");
    return 2;
  }
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &events);
  free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // the server has it now

  const double start = Seconds();
  pid_t child = fork();
  if (child == 0) {
    // The program's own chatter stays out of the figures.
    if (FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
    execv(argv[1], argv + 1);
    _exit(127);
  }
  double mapped = -1;
  while (xcb_generic_event_t* event = xcb_wait_for_event(x)) {
    const bool map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
    free(event);
    if (map) {
      mapped = Seconds();
      break;
    }
  }
  // The game starts its music just after its first window; a sound system killed halfway through
  // opening can leave a lock behind that holds every later start, so the program is given time.
  sleep(2);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  xcb_disconnect(x);
  if (mapped < 0) return 1;
  std::printf("%.6f\n", mapped - start);
  return 0;
}
