// Points XDG_CACHE_HOME at a fresh folder for one test and puts it back afterwards.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// Construction remembers the variable's old value and swaps in a path named by process id;
// destruction undoes both, so two overlapping instances in one process would share a folder.
class CacheFolder {
public:
    CacheFolder() : path_(std::filesystem::path(::testing::TempDir()) / ("font-cache-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        // Copied now, because setenv may invalidate getenv's pointer.
        if (const char* old = std::getenv("XDG_CACHE_HOME")) old_ = old;
        ::setenv("XDG_CACHE_HOME", path_.c_str(), 1);
    }
    ~CacheFolder() {
        if (old_) ::setenv("XDG_CACHE_HOME", old_->c_str(), 1);
        else ::unsetenv("XDG_CACHE_HOME");
        std::filesystem::remove_all(path_);
    }
    CacheFolder(const CacheFolder&) = delete;
    CacheFolder& operator=(const CacheFolder&) = delete;

private:
    std::filesystem::path path_;
    // Empty means the variable was unset, which differs from set to "".
    std::optional<std::string> old_;
};
