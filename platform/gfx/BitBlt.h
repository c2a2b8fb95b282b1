#pragma once
// Bit-block transfers between device contexts, with ternary raster operations: each
// result bit is the operation's truth table looked up with the bits of the pattern (the
// destination's selected brush), the source and the destination.
//
// Colour conversions follow the classic rules:
// - a one-bit source drawn on a colour destination: clear pixels take the destination's
//   text colour, set pixels its background colour;
// - a colour source drawn on a one-bit destination: the source pixels equal to the
//   source's background colour become set, all others clear;
// - an 8-bit destination takes the nearest entry of its colour table.
// Pixels outside the destination image, or whose source lies outside the source image,
// are left alone.

#include "DeviceContext.h"

#include <cstdint>

constexpr std::uint32_t SRCCOPY = 0x00CC0020;    // S
constexpr std::uint32_t SRCPAINT = 0x00EE0086;   // S | D
constexpr std::uint32_t SRCAND = 0x008800C6;     // S & D
constexpr std::uint32_t SRCINVERT = 0x00660046;  // S ^ D
constexpr std::uint32_t PATCOPY = 0x00F00021;    // P
constexpr std::uint32_t DSTINVERT = 0x00550009;  // ~D
constexpr std::uint32_t BLACKNESS = 0x00000042;
constexpr std::uint32_t WHITENESS = 0x00FF0062;
// The pattern where the source is set (white), the destination where it is clear.
constexpr std::uint32_t ROP_DSPDxax = 0x00E20746;

bool BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            std::uint32_t rop);
// The same with a source rectangle of its own size, sampled to the nearest pixel.
bool StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, std::uint32_t rop);
// An operation without source, such as PATCOPY.
bool PatBlt(HDC dest, int x, int y, int width, int height, std::uint32_t rop);

// The truth table of a raster operation applied bit by bit to three words.
std::uint32_t ApplyRop3(std::uint8_t rop3, std::uint32_t pattern, std::uint32_t source,
                        std::uint32_t dest);
