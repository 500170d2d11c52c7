// Reads one key from a key file a few times and prints the median time of one read in seconds,
// then the most memory the program held in kilobytes. Built by bench/key_reader_timing.sh against
// the key reader of two commits, outside the build: it needs only common/.
//   key_read_once FILE KEY [READS]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/key_file.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: key_read_once FILE KEY [READS]\n");
    return 2;
  }
  const std::string path = argv[1];
  const int reads = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  std::string value = velmora::Leer_Ini(path, argv[2], "(none)");  // the file in the page cache
  std::vector<double> seconds;
  for (int i = 0; i < reads; ++i) {
    const auto start = std::chrono::steady_clock::now();
    value = velmora::Leer_Ini(path, argv[2], "(none)");
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%.4f %ld %s\n", seconds[seconds.size() / 2], usage.ru_maxrss,
              value.substr(0, 20).c_str());
  return 0;
}
