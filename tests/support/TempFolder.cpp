/*
 * Makes a uniquely named folder in the system's temporary directory, or ends the program, and
 * deletes it on destruction.
 */
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace test {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tolvar-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("cannot make a temporary folder");
        std::abort();
    }
    // mkdtemp has written the chosen name over the X's.
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace test
