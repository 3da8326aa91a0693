#include "host/RetornosDemo.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "bankfiles/returns/leitura/MontaRetorno.h"
#include "host/HostSession.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/engine/Server.h"

namespace host {
namespace {

namespace fs = std::filesystem;
namespace lt = retorno::leiaute;
using retorno::monta::TPagamento;

struct TBanco {
    const char* nome;
    int codigo;
};
// As `orvex-host remessa` names them; citibank has no return reader.
const TBanco kBancos[] = {{"brasil", 1},      {"bradesco", 237}, {"bradescocnab240", 237}, {"cnab240", 756},
                          {"hsbc", 399},      {"itau", 341},     {"real", 356},            {"safra", 422},
                          {"santander", 33}, {"unibanco", 409}};

std::string Texto(const core::Variant& v) { return v.IsNull() ? std::string() : core::text::Trim(v.AsString()); }

// The items of the bank's demo run as payments answered on the run's date.
std::vector<TPagamento> Itens(HostSession& sessao, const std::string& banco) {
    auto rs = sessao.Session().Execute(
        "SELECT I.SEQUENCIAL_ITEM_PAGAMENTO, M.CODIGO_BANCO, M.CODIGO_AGENCIA, M.DIGITO_AGENCIA, M.CONTA_CORRENTE,\n"
        "       M.DIGITO_CONTA_CORRENTE, M.VALOR, NVL(M.RAZAO_SOCIAL_FAVORECIDO, F.RAZAO_SOCIAL), F.CGC,\n"
        "       T.DATA_VENCIMENTO, P.DATA_PAGAMENTO\n"
        "  FROM ORVEX_FIN.V_PAGAMENTO_ELETRONICO P, ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO I,\n"
        "       ORVEX_FIN.TITULO_PAGAR_MODALIDADE M, ORVEX_FIN.TITULO_PAGAR T, ORVEX_MAT.FORNECEDOR F\n"
        " WHERE TRIM(P.REMESSA_PAGAMENTO_ELETRONICO) = 'ex_gera_pagamento_eletronico_" + banco + "'\n"
        "   AND I.SEQUENCIAL_PAGAMENTO = P.SEQUENCIAL_PAGAMENTO\n"
        "   AND M.SEQUENCIAL_MODALIDADE = I.SEQUENCIAL_MODALIDADE\n"
        "   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR\n"
        "   AND F.CODIGO_FORNECEDOR (+) = T.CODIGO_FORNECEDOR\n"
        " ORDER BY I.SEQUENCIAL_ITEM_PAGAMENTO");
    std::vector<TPagamento> itens;
    for (const auto& r : rs.rows) {
        TPagamento p;
        p.Chave = Texto(r[0]);
        p.Banco = Texto(r[1]);
        p.Agencia = Texto(r[2]);
        p.DigitoAgencia = Texto(r[3]);
        p.Conta = Texto(r[4]);
        p.DigitoConta = Texto(r[5]);
        p.Valor = r[6].IsNull() ? 0 : r[6].AsFloat();
        p.Fornecedor = core::text::UpperCase(Texto(r[7]));
        p.Cgc = core::text::StringReplaceAll(
            core::text::StringReplaceAll(core::text::StringReplaceAll(Texto(r[8]), ".", ""), "/", ""), "-", "");
        if (!r[9].IsNull()) p.Vencimento = r[9].AsDateTime();
        if (!r[10].IsNull()) p.Pagamento = r[10].AsDateTime();
        itens.push_back(std::move(p));
    }
    return itens;
}

std::vector<std::string> Arquivo(const std::string& banco, int codigo, std::vector<TPagamento> itens) {
    using namespace retorno::monta;
    std::vector<std::string> linhas;
    const bool unibanco = banco == "unibanco", safra = banco == "safra", bradesco = banco == "bradesco";
    if (bradesco) {
        linhas.push_back(BradescoCabecalho('1', '2'));
    } else if (safra) {
        linhas.push_back(SafraCabecalho('2'));
    } else if (unibanco) {
        linhas.push_back(UnibancoCabecalho());
    } else {
        linhas.push_back(Cnab240Cabecalho(codigo, '2', '2'));
        linhas.push_back(Cnab240Lote(codigo, "01"));
    }
    const lt::cnab240::TSegmento& a = banco == "itau"        ? lt::cnab240::ItauA
                                      : banco == "santander" ? lt::cnab240::SantanderA
                                      : banco == "real"      ? lt::cnab240::RealA
                                      : banco == "hsbc"      ? lt::cnab240::HsbcA
                                                             : lt::cnab240::GenericoA;
    for (size_t i = 0; i < itens.size(); ++i) {
        TPagamento& p = itens[i];
        const bool confirma = i % 2 == 0;
        if (bradesco) {
            p.Codigos = {confirma ? "BW" : "AG"};
            linhas.push_back(BradescoDetalhe(p, "D", "01"));
        } else if (safra) {
            p.Codigos = {"", confirma ? "" : "120", confirma ? "" : "AB1", confirma ? "" : "CD2", confirma ? "" : "EF3"};
            linhas.push_back(SafraDetalhe(p, "D", "K", confirma ? "00" : "12"));
        } else if (unibanco) {
            p.Codigos = {confirma ? "" : "AG"};
            linhas.push_back(UnibancoDetalhe('2', '0', p, "52"));
        } else {
            p.Codigos = {confirma ? "00" : "AG"};
            linhas.push_back(Cnab240Detalhe(codigo, 'A', a, p));
        }
    }
    if (bradesco) {
        linhas.push_back(BradescoTrailer());
    } else if (safra) {
        linhas.push_back(SafraTrailer());
    } else if (unibanco) {
        linhas.push_back(UnibancoTrailer());
    } else {
        linhas.push_back(Cnab240Trailer(codigo, '5'));
        linhas.push_back(Cnab240Trailer(codigo, '9'));
    }
    return linhas;
}

}  // namespace

void EscreveRetornosDemo(const std::string& dataDir) {
    HostSession sessao(dataDir);
    const fs::path pasta = fs::path(dataDir) / "retornos";
    fs::create_directories(pasta);
    for (const auto& b : kBancos) {
        std::ofstream out(pasta / (std::string(b.nome) + ".RET"), std::ios::binary);
        for (const auto& l : Arquivo(b.nome, b.codigo, Itens(sessao, b.nome))) out << l << "\r\n";
        if (!out) throw core::Exception("cannot write " + (pasta / (std::string(b.nome) + ".RET")).string());
    }
}

}  // namespace host
