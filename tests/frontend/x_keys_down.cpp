// Prints the keys that the X server holds down, one line each ("36 Return"), and nothing when
// every key is up. The desktop scripts ask it after each key they send: a key left down repeats
// into every window that comes after it.
// usage: x_keys_down   (on the X server of $DISPLAY; status 2 when it cannot connect)
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The names of the keys the scripts send, for a readable failure; any other key by number.
const char* KeyName(xcb_keysym_t keysym) {
  struct Named {
    xcb_keysym_t keysym;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {0xff0d, "Return"},  {0xff8d, "KP_Enter"}, {0xff1b, "Escape"},    {0xff09, "Tab"},
      {0xfe20, "Tab"},     {0xff52, "Up"},       {0xff54, "Down"},      {0xff51, "Left"},
      {0xff53, "Right"},   {0xff50, "Home"},     {0xff57, "End"},       {0xffc1, "F4"},
      {0xffe1, "Shift_L"}, {0xffe2, "Shift_R"},  {0xffe3, "Control_L"}, {0xffe4, "Control_R"},
      {0xffe9, "Alt_L"},   {0xffea, "Alt_R"},    {0xffe7, "Meta_L"},    {0xffeb, "Super_L"},
      {0x0020, "space"},
  };
  for (const Named& named : kNames) {
    if (named.keysym == keysym) return named.name;
  }
  return nullptr;
}

}  // namespace

int main() {
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "x_keys_down: no X server at $DISPLAY\n");
    return 2;
  }
  const xcb_setup_t* setup = xcb_get_setup(x);
  xcb_query_keymap_reply_t* keymap = xcb_query_keymap_reply(x, xcb_query_keymap(x), nullptr);
  const int first = setup->min_keycode;
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
      x, xcb_get_keyboard_mapping(x, setup->min_keycode, static_cast<uint8_t>(count)), nullptr);
  if (keymap == nullptr) {
    std::fprintf(stderr, "x_keys_down: the server gave no keymap\n");
    return 2;
  }
  const xcb_keysym_t* keysyms =
      mapping != nullptr ? xcb_get_keyboard_mapping_keysyms(mapping) : nullptr;
  for (int code = 0; code < 256; ++code) {
    if ((keymap->keys[code / 8] >> (code % 8) & 1) == 0) continue;
    xcb_keysym_t keysym = 0;
    if (keysyms != nullptr && code >= first && code < first + count) {
      keysym = keysyms[(code - first) * mapping->keysyms_per_keycode];
    }
    const char* name = KeyName(keysym);
    if (name != nullptr) {
      std::printf("%d %s\n", code, name);
    } else {
      std::printf("%d keysym 0x%x\n", code, static_cast<unsigned>(keysym));
    }
  }
  std::free(mapping);
  std::free(keymap);
  xcb_disconnect(x);
  return 0;
}
