// SPDX-License-Identifier: MIT
#include "script/recording_file.h"

namespace script {

// A null result covers both a failed open and a refused first line; either way the writer is
// dropped before begin() can place the file.
std::unique_ptr<RecordingFile> RecordingFile::create(const std::string& path,
                                                     std::string_view firstLine, std::string& why) {
    std::unique_ptr<desktop::FileWriter> file = desktop::FileWriter::open(path, why);
    if (!file || !file->write(std::string(firstLine) + '\n', why)) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<RecordingFile>(new RecordingFile(std::move(file)));
}

bool RecordingFile::begin(std::string& why) {
    return file_->place(why);
}

bool RecordingFile::writeLine(std::string_view line, std::string& why) {
    return file_->write(std::string(line) + '\n', why);
}

} // namespace script
