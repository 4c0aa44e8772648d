// Prints the facts of a window's description (formlayout::Facts), or why it
// cannot be read.
// Usage: velmora-layout FILE
#include <cstdio>
#include <exception>

#include "FormLayout.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: velmora-layout FILE\n", stderr);
    return 2;
  }
  try {
    std::fputs(formlayout::Facts(formlayout::Read(argv[1])).c_str(), stdout);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmora-layout: %s\n", error.what());
    return 1;
  }
  return 0;
}
