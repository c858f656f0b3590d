// Where table texts come from: a function from a resource path without extension ("GameTable/ITM10")
// to its UTF-8 text, or nothing when there is no such resource. The game reads the content folder;
// tests and tools hand in texts from memory.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace cv {

using TextSource = std::function<std::optional<std::string>(std::string_view path)>;

// Reads "<root>/<path>.txt" as bytes (content/GameTable/ITM10.txt for "GameTable/ITM10").
TextSource ContentFolderTextSource(std::filesystem::path root);

// Serves the given texts by path (tests, tools, generated tables).
using TextMap = std::map<std::string, std::string, std::less<>>;
TextSource MemoryTextSource(TextMap texts);

}  // namespace cv
