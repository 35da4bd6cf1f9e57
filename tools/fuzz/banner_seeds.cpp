// Writes small pictures of the kinds that cost far more than they look into FOLDER, as more first inputs of
// the banner pictures' fuzzer: a PNG that inflates on past its rows, with a good CRC and a bad one, one whose
// rows come after empty blocks, and a progressive arithmetic JPEG of a hundred scans, whole and cut short.
//   fuzz-banner-seeds FOLDER

#include <cstdio>
#include <fstream>
#include <string>

#include "support/crafted_pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: fuzz-banner-seeds FOLDER\n", stderr);
    return 2;
  }
  constexpr std::size_t kTailBytes = 16 << 10;
  const std::string folder = argv[1];
  for (const auto& [name, file] :
       {std::pair<std::string, std::string>{"inflating.png", crafted::inflatingPng(false, kTailBytes)},
        {"inflating_bad_crc.png", crafted::inflatingPng(true, kTailBytes)},
        {"slow_rows.png", crafted::slowRowsPng(1000)},
        {"costly.jpg", crafted::costlyJpeg(false, {24, 16})},
        {"costly_cut.jpg", crafted::costlyJpeg(true, {24, 16})}}) {
    std::ofstream(folder + "/" + name, std::ios::binary) << file;
  }
  return 0;
}
