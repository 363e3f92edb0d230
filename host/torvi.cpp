// torvi: command-line host of the Torvi10CE engine.
//
// Plays the part of the host application: prepares a working directory with
// the control file NAMES.DAT, loads the engine library at run time, calls its
// one entry point LGO, then prints the status code with its meaning and the
// paths of the report, plot and run-message files.
//
//   torvi INPUT_FILE [--workdir DIR] [--comma]
//
// The output files are named after the input file (.out report, .plt plot
// file, .msg run messages) and written to DIR (default: the input's folder).
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using LgoFunction = int32_t (*)(int32_t, int32_t);

std::string Status_Meaning(int32_t s) {
    if (s == 0) return "the analysis ended normally";
    if (s == 99) return "wrong interface version; nothing was done";
    if (s > 100 && s < 200) return "the analysis ended due to input error No. " + std::to_string(s - 100);
    if (s == 260)
        return "the analysis ended due to runtime error No. 60: an output file could not be written completely "
               "(disk full or file-size limit); the report, plot or run-message file is incomplete";
    if (s > 200 && s < 300) return "the analysis ended due to runtime error No. " + std::to_string(s - 200);
    if (s == 999) return "internal error of the soil-property lookups";
    if (s == -500) return "at least one load case has no solution";
    if (s == -300) return "more than one kind of warning was reported";
    if (s < 0) return "one kind of warning was reported (warning " + std::to_string(-s) + ")";
    return "unknown status";
}

fs::path Library_Path() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    fs::path dir = n > 0 ? fs::path(std::string(buf, static_cast<std::size_t>(n))).parent_path() : fs::current_path();
    return dir / TORVI_LIBRARY_NAME;
}

int Usage() {
    std::fprintf(stderr, "usage: torvi INPUT_FILE [--workdir DIR] [--comma]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    fs::path input;
    fs::path workdir;
    int32_t decimal_mode = 1;
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--comma") decimal_mode = 2;
        else if (arg == "--workdir" && k + 1 < argc) workdir = argv[++k];
        else if (!arg.empty() && arg[0] == '-') return Usage();
        else if (input.empty()) input = arg;
        else return Usage();
    }
    if (input.empty()) return Usage();
    std::error_code ec;
    input = fs::absolute(input, ec);
    if (!fs::is_regular_file(input)) {
        std::fprintf(stderr, "torvi: input file not found: %s\n", input.c_str());
        return 2;
    }
    if (workdir.empty()) workdir = input.parent_path();
    fs::create_directories(workdir, ec);
    workdir = fs::absolute(workdir, ec);

    const std::string base = input.stem().string();
    const fs::path report = workdir / (base + ".out");
    const fs::path plot = workdir / (base + ".plt");
    const fs::path messages = workdir / (base + ".msg");
    // The engine reads each name of NAMES.DAT as one field of 256 characters
    // and runs in DIR: the output files go by their bare names, the input by
    // the shorter of its absolute path and its path from DIR.
    std::string input_name = input.string();
    const fs::path from_workdir = fs::relative(input, workdir, ec);
    if (!ec && !from_workdir.empty() && from_workdir.string().size() < input_name.size())
        input_name = from_workdir.string();
    for (const std::string& name : {input_name, report.filename().string()}) {
        if (name.size() > 256) {
            std::fprintf(stderr, "torvi: a file name is longer than 256 characters: %s\n", name.c_str());
            return 2;
        }
    }
    {
        std::ofstream names(workdir / "NAMES.DAT");
        names << input_name << '\n' << report.filename().string() << '\n' << plot.filename().string() << '\n'
              << messages.filename().string() << '\n';
        if (!names) {
            std::fprintf(stderr, "torvi: cannot write %s\n", (workdir / "NAMES.DAT").c_str());
            return 2;
        }
    }

    const fs::path lib = Library_Path();
    void* handle = ::dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "torvi: cannot load %s: %s\n", lib.c_str(), ::dlerror());
        return 2;
    }
    auto lgo = reinterpret_cast<LgoFunction>(::dlsym(handle, "LGO"));
    if (!lgo) {
        std::fprintf(stderr, "torvi: %s has no entry point LGO\n", lib.c_str());
        return 2;
    }
    if (::chdir(workdir.c_str()) != 0) {
        std::fprintf(stderr, "torvi: cannot enter %s\n", workdir.c_str());
        return 2;
    }
    // A write beyond the file-size limit must fail with an error the engine
    // reports, not end the process without a word.
    ::signal(SIGXFSZ, SIG_IGN);
    const int32_t status = lgo(10008, decimal_mode);
    std::printf("Status %d: %s\n", status, Status_Meaning(status).c_str());
    std::printf("Report:       %s\n", report.c_str());
    std::printf("Plot file:    %s\n", plot.c_str());
    std::printf("Run messages: %s\n", messages.c_str());
    ::dlclose(handle);
    return status > 0 ? 1 : 0;
}
