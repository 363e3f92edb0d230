// The four run files and the line channels that write to them.
#include "core/run_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace torvi {

constinit RunFiles g_Files;

namespace {

void Emit(OutputChannel& ch, std::string_view text) {
    std::FILE* out = ch.file ? ch.file : stderr;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
}

bool File_Exists(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0;
}

}  // namespace

void Channel_Put(OutputChannel& ch, std::string_view text) {
    ch.line.append(text);
    ch.line_open = true;
}

void Channel_End_Line(OutputChannel& ch) {
    Emit(ch, ch.line);
    ch.line.clear();
    ch.line_open = false;
}

void Channel_Line(OutputChannel& ch, std::string_view text) {
    Channel_Put(ch, text);
    Channel_End_Line(ch);
}

void Channel_Blank_Lines(OutputChannel& ch, int n) {
    for (int k = 0; k < n; ++k) Channel_End_Line(ch);
}

FormattedLine New_Line(const OutputChannel& ch) { return FormattedLine(ch.comma); }

namespace {

// Identity of an open regular file (device and inode); false for anything else.
bool Regular_File_Id(std::FILE* f, dev_t* dev, ino_t* ino) {
    struct stat st {};
    if (!f || ::fstat(::fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    *dev = st.st_dev;
    *ino = st.st_ino;
    return true;
}

}  // namespace

int Open_Run_Files(const std::string& input, const std::string& report, const std::string& plot,
                   const std::string& messages, int* failed_index, int* same_as) {
    if (same_as) *same_as = 0;
    g_Files.input = std::fopen(input.c_str(), "r");
    if (g_Files.input) {
        // A folder opens on some systems but cannot be read as a text file.
        struct stat st {};
        if (::fstat(::fileno(g_Files.input), &st) != 0 || S_ISDIR(st.st_mode)) {
            std::fclose(g_Files.input);
            g_Files.input = nullptr;
        }
    }
    if (!g_Files.input) {
        if (failed_index) *failed_index = 1;
        return 1;
    }
    const std::string* names[3] = {&report, &plot, &messages};
    OutputChannel* channels[3] = {&g_Files.report, &g_Files.plot, &g_Files.messages};
    bool existed[3] = {false, false, false};
    // Undoes the opening of output files 0..count-1 and of the input file.
    auto close_opened = [&](int count) {
        for (int j = 0; j < count; ++j) {
            std::fclose(channels[j]->file);
            channels[j]->file = nullptr;
            if (!existed[j]) std::remove(names[j]->c_str());
        }
        std::fclose(g_Files.input);
        g_Files.input = nullptr;
    };
    for (int k = 0; k < 3; ++k) {
        existed[k] = File_Exists(*names[k]);
        // Append mode creates a missing file without truncating an existing
        // one, so nothing is lost if a later file cannot be created.
        channels[k]->file = std::fopen(names[k]->c_str(), "a");
        if (!channels[k]->file) {
            close_opened(k);
            if (failed_index) *failed_index = k + 2;
            return k + 2;
        }
    }
    // An output file that is the input file, or another output file under a
    // second name, would destroy the input or mix two files' lines: refuse
    // it before anything is truncated.
    std::FILE* files[4] = {g_Files.input, channels[0]->file, channels[1]->file, channels[2]->file};
    for (int k = 1; k < 4; ++k) {
        dev_t dev_k{};
        ino_t ino_k{};
        if (!Regular_File_Id(files[k], &dev_k, &ino_k)) continue;
        for (int j = 0; j < k; ++j) {
            dev_t dev_j{};
            ino_t ino_j{};
            if (!Regular_File_Id(files[j], &dev_j, &ino_j) || dev_j != dev_k || ino_j != ino_k) continue;
            close_opened(3);
            if (failed_index) *failed_index = k + 1;
            if (same_as) *same_as = j + 1;
            return k + 1;
        }
    }
    for (OutputChannel* ch : channels) {
        // Rewritten from its start: truncate now that every file is available.
        if (::ftruncate(::fileno(ch->file), 0) != 0) { /* a pipe or device: write on */ }
    }
    if (failed_index) *failed_index = 0;
    return 0;
}

long long Input_File_Size() {
    if (!g_Files.input) return -1;
    struct stat st {};
    if (::fstat(::fileno(g_Files.input), &st) != 0) return -1;
    return static_cast<long long>(st.st_size);
}

void Rewind_Report() {
    OutputChannel& ch = g_Files.report;
    ch.line.clear();
    ch.line_open = false;
    if (!ch.file) return;
    std::fflush(ch.file);
    if (::ftruncate(::fileno(ch.file), 0) != 0) { /* not a regular file */ }
    std::rewind(ch.file);
}

void Close_Run_Files() {
    if (g_Files.input) std::fclose(g_Files.input);
    g_Files.input = nullptr;
    for (OutputChannel* ch : {&g_Files.report, &g_Files.plot, &g_Files.messages}) {
        if (ch->line_open) Channel_End_Line(*ch);
        if (ch->file) std::fclose(ch->file);
        ch->file = nullptr;
    }
}

void Reset_Run_Files() {
    Close_Run_Files();
    g_Files = RunFiles{};
}

}  // namespace torvi
