#pragma once
// Company 1's demo login of the e-document server, as the demo parameters hold it; the host
// walks start their server stand-in with it.
namespace edoc_demo {

inline constexpr const char* kCnpj = "47231085000182";
inline constexpr const char* kGrupo = "SERRADOURADA";
inline constexpr const char* kUsuario = "edoc.serra";
inline constexpr const char* kSenha = "Edoc-Demo-1";

}  // namespace edoc_demo
