// Image files: decoding PNG/SVG (and whatever SDL2_image reads) into an Image, and PNG encoding
// to a file or to memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace cv {

// nullopt, with a message naming the file and the reason in *error, when it cannot be read.
std::optional<Image> LoadImageFile(const std::filesystem::path& path, std::string* error = nullptr);
std::optional<Image> DecodeImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// False (and *error set) if the image is invalid or the file cannot be written.
bool SavePng(const Image& image, const std::filesystem::path& path, std::string* error = nullptr);
// Empty on failure.
std::vector<std::uint8_t> EncodePng(const Image& image, std::string* error = nullptr);

}  // namespace cv
