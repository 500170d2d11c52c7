// Takes the program's single-copy lock as the program does, for the two-process test: prints
// "alone" or "another", and with "hold" keeps the lock until it is killed or its input closes.
#include <QString>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "ui/qt_platform.h"

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: single_copy_probe <program folder> [hold]\n");
    return 2;
  }
  velmora::QtPlatform platform(QString::fromLocal8Bit(argv[1]));
  const bool another = platform.AnotherCopyRunning();
  std::printf("%s\n", another ? "another" : "alone");
  std::fflush(stdout);
  if (argc > 2 && std::strcmp(argv[2], "hold") == 0 && !another) {
    std::string line;
    std::getline(std::cin, line);
  }
  return 0;
}
