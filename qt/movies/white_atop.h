#pragma once
// White laid atop premultiplied pixels, as a white fill drawn over them with
// CompositionMode_SourceAtop lays it: each channel becomes
// (white * alpha + channel * (255 - white)) / 255, rounded; alpha is kept.
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qm::movies {

// x * a + y * b, each channel of the two premultiplied pixels over 255,
// rounded; two channels at a time.
inline uint32_t Blend255(uint32_t x, uint32_t a, uint32_t y, uint32_t b) {
  uint32_t rb = (x & 0xff00ffu) * a + (y & 0xff00ffu) * b;
  rb = ((rb + ((rb >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
  uint32_t ag = ((x >> 8) & 0xff00ffu) * a + ((y >> 8) & 0xff00ffu) * b;
  ag = (ag + ((ag >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
  return ag | rb;
}

// One row: white of white[i] laid atop pixels[i], into to[i].
inline void WhiteAtop(const uint32_t* __restrict pixels, uint32_t* __restrict to, const uint8_t* __restrict white,
                      int n) {
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time, a channel to a 16-bit lane: premultiplied, no
  // channel exceeds its alpha, so no sum passes 255 * 255 and every lane
  // gives what Blend255 gives.
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(0x80);
  auto blend = [&](__m128i d, __m128i w) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(d, 0xff), 0xff);  // each pixel's alpha
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(w, a), _mm_mullo_epi16(d, _mm_sub_epi16(full, w)));
    t = _mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half);
    return _mm_srli_epi16(t, 8);
  };
  for (; i + 4 <= n; i += 4) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(d, zero)) == 0xffff) {  // clear stays clear
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), zero);
      continue;
    }
    uint32_t four;
    std::memcpy(&four, white + i, 4);
    __m128i w = _mm_cvtsi32_si128(static_cast<int>(four));
    w = _mm_unpacklo_epi8(w, w);
    w = _mm_unpacklo_epi16(w, w);  // each strength in its pixel's four channels
    const __m128i lo = blend(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(w, zero));
    const __m128i hi = blend(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(w, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t d = pixels[i], a = white[i];
    to[i] = Blend255(a * 0x01010101u, d >> 24, d, 255 - a);  // a of 0 leaves d as it is
  }
}

}  // namespace qm::movies
