#pragma once

#include <cmath>

namespace sopralis::rtf {

// O QTextDocument mede recuos e imagens em pixels de um dispositivo de 96 dpi;
// o RTF mede em twips (1/1440 polegada): 1440 / 96 = 15 twips por pixel.
inline constexpr double kTwipsPorPixel = 15.0;

inline int PixelsParaTwips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPorPixel)); }
inline double TwipsParaPixels(double twips) { return twips / kTwipsPorPixel; }

// Tamanho de fonte: o RTF usa meios pontos (\fs24 = 12 pt).
inline int PontosParaMeiosPontos(double pontos) { return static_cast<int>(std::lround(pontos * 2.0)); }

}  // namespace sopralis::rtf
