// Shared steps of the fuzz targets.
#include "fuzz/fuzz_support.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/non_finite.h"
#include "include/torvi.h"

namespace torvi::fuzz {

namespace {

std::string g_Folder;

void Remove_Folder() {
    if (g_Folder.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(g_Folder, ec);
}

bool Known_Status(int32_t status) {
    // 0, input errors 100+N, runtime errors 200+N, the internal error of the
    // soil-property lookups 999, -500 a case without solution, -300 several
    // warnings, -N one kind of warning.  254 is an exception that reached the
    // entry point: always a fault.
    if (status == 254) return false;
    return status == 0 || (status >= 100 && status <= 299) || status == 999 || status == -500 ||
           status == -300 || (status < 0 && status >= -10000);
}

// The folder holds only the run files: no stray file was written.
bool Only_Run_Files() {
    DIR* dir = ::opendir(".");
    if (!dir) return false;
    bool ok = true;
    while (dirent* e = ::readdir(dir)) {
        const char* n = e->d_name;
        if (!std::strcmp(n, ".") || !std::strcmp(n, "..")) continue;
        if (std::strcmp(n, "NAMES.DAT") && std::strcmp(n, "input.dat") && std::strcmp(n, "report.out") &&
            std::strcmp(n, "plot.plt") && std::strcmp(n, "messages.msg")) {
            std::fprintf(stderr, "fuzz: stray file %s\n", n);
            ok = false;
        }
    }
    ::closedir(dir);
    return ok;
}

// A run that ended normally or with warnings (every status of 0 and below
// but -500, a load case without a solution) printed finite numbers only.
bool Results_Are_Finite(int32_t status, std::string_view input) {
    if (status > 0 || status == -500) return true;
    for (const char* name : {"report.out", "plot.plt"}) {
        std::ifstream file(name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        const std::string found = Find_Non_Finite_Number(text.str(), input);
        if (!found.empty()) {
            std::fprintf(stderr, "fuzz: status %d, but %s holds a non-finite number: %s\n", status, name, found.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

namespace {

void Enter_Private_Folder() {
    char dir[] = "/tmp/torvi-fuzz-XXXXXX";
    if (!::mkdtemp(dir) || ::chdir(dir) != 0) std::abort();
    g_Folder = dir;
    std::atexit(Remove_Folder);
    std::FILE* names = std::fopen("NAMES.DAT", "w");
    if (!names) std::abort();
    std::fputs("input.dat\nreport.out\nplot.plt\nmessages.msg\n", names);
    std::fclose(names);
}

}  // namespace

void Run_Input(const uint8_t* data, std::size_t size, int32_t decimal_mode) {
    if (const char* keep = std::getenv("TORVI_FUZZ_WRITE_INPUT")) {
        if (std::FILE* f = std::fopen(keep, "wb")) {
            if (size > 0) std::fwrite(data, 1, size, f);
            std::fclose(f);
        }
    }
    if (g_Folder.empty()) Enter_Private_Folder();
    std::FILE* input = std::fopen("input.dat", "wb");
    if (!input) std::abort();
    if (size > 0) std::fwrite(data, 1, size, input);
    std::fclose(input);
    const int32_t status = LGO(TORVI_INTERFACE_VERSION, decimal_mode);
    if (!Known_Status(status)) {
        std::fprintf(stderr, "fuzz: LGO returned status %d\n", status);
        std::abort();
    }
    if (!Only_Run_Files()) std::abort();
    if (!Results_Are_Finite(status, std::string_view(reinterpret_cast<const char*>(data), size))) std::abort();
}

}  // namespace torvi::fuzz
