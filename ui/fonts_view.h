#pragma once
// The layouts name two Japanese Gothic faces, one proportional and one fixed
// pitch; on Debian the IPA Gothic faces stand in for them.

namespace plomvik {

// Family names as the layouts use them (UTF-8).
inline constexpr char kPGothicFamily[] = "ＭＳ Ｐゴシック";  // proportional
inline constexpr char kGothicFamily[] = "ＭＳ ゴシック";     // fixed pitch

// Maps both names onto IPAPGothic / IPAGothic. Call once, before any window is built.
void InstallFontSubstitutes();

}  // namespace plomvik
