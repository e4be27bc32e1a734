/*
 * Turns a frame into a PNG in memory and, if asked, into a file on disk. encode_png lays the
 * pixels out as rows, deflates them in one go with zlib and wraps the result in chunks through
 * put_chunk. A failed compression gives an empty vector, which write_png turns into false.
 */
#include "render/png.h"

#include <zlib.h>

#include <cstdio>
#include <vector>

namespace render {

namespace {

void put_u32(std::vector<uint8_t>& v, uint32_t x) {
  // Highest byte first, as PNG wants: 258 goes out as 0, 0, 1, 2.
  for (int shift = 24; shift >= 0; shift -= 8) v.push_back(static_cast<uint8_t>(x >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void put_chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  put_u32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length is written, so the CRC leaves the length out.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  put_u32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> encode_png(const Frame& frame, bool alpha) {
  if (frame.width <= 0 || frame.height <= 0) return {};
  const int channels = alpha ? 4 : 3;
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(frame.height) * (1 + static_cast<size_t>(frame.width) * channels));
  for (int y = 0; y < frame.height; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < frame.width; ++x) {
      const uint32_t p = frame.at(x, y);
      raw.push_back(static_cast<uint8_t>(p >> 16));
      raw.push_back(static_cast<uint8_t>(p >> 8));
      raw.push_back(static_cast<uint8_t>(p));
      if (alpha) raw.push_back(static_cast<uint8_t>(p >> 24));
    }
  }
  // Goes into compress2 as the room available and comes back as the bytes used, hence the resize
  // afterwards.
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packed_size);
  if (compress2(packed.data(), &packed_size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    return {};
  packed.resize(packed_size);

  std::vector<uint8_t> header;
  put_u32(header, static_cast<uint32_t>(frame.width));
  put_u32(header, static_cast<uint32_t>(frame.height));
  // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), then deflate, standard filtering and no
  // interlace.
  header.insert(header.end(), {8, static_cast<uint8_t>(alpha ? 6 : 2), 0, 0, 0});

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  put_chunk(file, "IHDR", header);
  put_chunk(file, "IDAT", packed);
  put_chunk(file, "IEND", {});

  return file;
}

bool write_png(const Frame& frame, const std::string& path, bool alpha) {
  const std::vector<uint8_t> file = encode_png(frame, alpha);
  // Checked before opening, since mode wb would empty a file already at that path.
  if (file.empty()) return false;
  FILE* fp = std::fopen(path.c_str(), "wb");
  if (!fp) return false;
  const bool wrote = std::fwrite(file.data(), 1, file.size(), fp) == file.size();
  // fclose flushes: a full disk shows up here, not in fwrite.
  const bool closed = std::fclose(fp) == 0;
  return wrote && closed;
}

}  // namespace render
