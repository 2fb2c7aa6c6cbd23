#pragma once
// A fresh folder under the system's temporary directory, removed with
// everything in it when the object goes. Stands in for the program's folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace rk::test {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path KovaPath() const { return path_ / "KOVA.txt"; }
  // Writes (or replaces) KOVA.txt with exactly these bytes.
  void WriteKova(std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// The whole content of a file, or an empty text when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

}  // namespace rk::test
