// What the fuzz targets share: the fuzzer's bytes as text or as a JSON
// value, and one headless engine a process over the shipped content (its
// profile and cache in a temporary folder), for the readers that look
// things up in the running engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "platform/value.h"

namespace sea::fuzz {

inline std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

// The bytes as JSON, or nothing when they are not JSON.
std::optional<Value> json(const uint8_t* data, size_t size);

// The process's engine, made on first use; its log is emptied on every call
// so that millions of inputs do not pile their lines up.
Engine& engine();

}  // namespace sea::fuzz
