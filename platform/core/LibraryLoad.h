#pragma once
// A shared library loaded when a program first needs it, so that one that never does maps none of
// it (nor the libraries it brings): libpq, libcurl.
#include <string>
#include <utility>
#include <vector>

namespace core {

// One function of the library and where its address goes.
using LibrarySymbol = std::pair<const char*, void**>;

// Opens soname for good and fills each slot; "" when every one was found, else why not (the
// library missing, or the first name it lacks). The caller runs it once, under std::call_once.
std::string LoadLibrarySymbols(const char* soname, const std::vector<LibrarySymbol>& symbols);

}  // namespace core
