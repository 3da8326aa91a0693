#pragma once
// String, number and check-digit helpers shared by every module.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Digest.h"
#include "platform/core/Variant.h"

std::string SomenteNumeros(std::string_view texto);
std::string AparaEspacos(std::string_view texto);
std::string AparaEsquerda(std::string_view texto);
std::string AparaDireita(std::string_view texto);
std::string AlinhaDireita(std::string_view texto, int largura);
std::string AlinhaDireitaCorta(std::string_view texto, int largura);
std::string AlinhaEsquerda(std::string_view texto, int largura);
std::string AlinhaEsquerdaCorta(std::string_view texto, int largura);
std::string Centraliza(std::string_view texto, int largura);
std::string ZerosAEsquerda(std::string_view texto, int largura);
std::string ReplicaCaractere(char caractere, int quantidade);
std::string ReplicaTexto(std::string_view texto, int quantidade);
std::string MesPorExtenso(int mes);
std::string NomeMes(int mes);

struct TDataHora {
    uint16_t Ano, Mes, Dia, Hora, Minuto, Segundo, Milissegundo;
};
TDataHora DecompoeDataHora(core::DateTime dataHora);

std::string RemoveAcentos(std::string_view texto);
std::string DocumentoQuinzeDigitos(std::string_view texto);
double TextoParaValor(std::string_view texto, double padrao);
// Rounds to the given places; an exact half goes to the even neighbour.
double TruncaDecimais(int casas, double valor);

bool ValidaCodigoBarras(std::string_view codigo);
bool ValidaLinhaDigitavel(std::string_view linha);
int DigitoModulo(std::string_view texto, int modulo);
std::string DigitoModulo11(std::string_view texto, int pesoMaximo, bool retornaResto);
std::string DigitoModulo11Sete(std::string_view texto);
void ValidaChaveAcesso(std::string_view chave, int codigoEstado, std::string_view documento, core::DateTime dataEmissao,
                       int modelo, int serie, int numero, std::string_view documento2, std::string& mensagem);

core::digest::Sha1Digest SHA1Texto(std::string_view texto);
std::string DigestParaHex(const core::digest::Sha1Digest& digest);
std::string CodificaBase64(std::string_view texto);

core::Variant ValorSeNulo(const core::Variant& valor, const core::Variant& padrao);
core::Variant SeVariant(const core::Variant& condicao, const core::Variant& seVerdadeiro, const core::Variant& seFalso);
std::string ApagaTrecho(std::string_view texto, int indice, int quantidade);
std::string JuntaLinhas(std::string_view texto);
std::vector<std::string> SeparaTexto(std::string_view texto, std::string_view delimitadores);
std::string RemoveSimbolos(std::string_view texto);
std::string AjustaNomeArquivo(std::string_view texto);
