#pragma once
// A fixed hash for the scattered details of the drawn pictures (stars,
// stones), so every run draws the same picture.
#include <cstdint>

namespace qm::art {

constexpr uint32_t ArtHash(uint32_t a, uint32_t b, uint32_t salt) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (salt + 1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// The hash as a number in [0, 1).
constexpr double ArtUnit(uint32_t a, uint32_t b, uint32_t salt) {
  return ArtHash(a, b, salt) / 4294967296.0;
}

}  // namespace qm::art
