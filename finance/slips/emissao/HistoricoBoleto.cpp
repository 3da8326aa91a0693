#include "finance/slips/emissao/HistoricoBoleto.h"

#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>

#include <fmt/format.h>

#include "finance/slips/emissao/Consulta.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"

namespace boleto {

namespace {

std::string Chave(double v) { return fmt::format("{}", static_cast<long long>(v)); }

std::string NomeDoArquivo(const std::string& caminho) {
    const size_t barra = caminho.find_last_of("/\\");
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

core::Blob LeArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    if (!f) throw core::Exception("Não foi possível ler o arquivo " + caminho + ".");
    return core::Blob(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Each statement on a throw-away query, without a transaction of its own.
void Executa(const std::string& sql, const std::function<void(db::Query&)>& parametros) {
    auto q = NovaConsulta(sql);
    parametros(*q);
    q->ExecSQL();
}

std::string Linhas(const std::string& prefixo, const std::string& separador) {
    std::string r;
    for (int i = 1; i <= 8; ++i) r += separador + prefixo + std::to_string(i);
    return r;
}

void LinhasComoParametros(db::Query& q, const BoletoGerado& b) {
    for (int i = 0; i < 8; ++i) q.ParamByName("L" + std::to_string(i + 1)).SetAsString(b.linhas[static_cast<size_t>(i)]);
}

}  // namespace

std::string NomeArquivoBoleto(double titulo) {
    std::string digitos;
    for (char c : core::text::DateTimeToStr(core::Clock::Now()))
        if (std::isdigit(static_cast<unsigned char>(c))) digitos += c;
    return "Tit" + Chave(titulo) + digitos + ".pdf";
}

bool GravarBoletoGerado(const BoletoGerado& b, double idSerasaPefinItem) {
    const core::Blob pdf = LeArquivo(b.caminho);
    if (idSerasaPefinItem != 0) {
        std::string linhas;
        for (int i = 1; i <= 8; ++i) linhas += ", LINHA_INSTRUCAO_" + std::to_string(i) + " = :L" + std::to_string(i);
        Executa("UPDATE ORVEX_FIN.SERASA_PEFIN_ITEM SET BOLETO_IMPRESSO = :PDF, NOME_ARQUIVO = :NOME, LINHA_DIGITAVEL = :LINHA" +
                    linhas + ", LOCAL_PAGAMENTO = :LOCAL WHERE ID_SERASA_PEFIN_ITEM = :ITEM",
                [&](db::Query& q) {
                    q.ParamByName("PDF").SetAsBlob(pdf);
                    q.ParamByName("NOME").SetAsString(NomeDoArquivo(b.caminho));
                    q.ParamByName("LINHA").SetAsString(b.linhaDigitavel);
                    LinhasComoParametros(q, b);
                    q.ParamByName("LOCAL").SetAsString(core::text::Copy(b.localPagamento, 1, 70));
                    q.ParamByName("ITEM").SetAsFloat(idSerasaPefinItem);
                });
        return true;
    }
    std::string mensagem;
    for (const auto& linha : b.mensagemInstrucao) mensagem += (mensagem.empty() ? "" : "\r\n") + linha;
    Executa("INSERT INTO ORVEX_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER,"
            " NOME_ARQUIVO, BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO" +
                Linhas("LINHA_INSTRUCAO_", ", ") +
                ", MENSAGEM_COMPLETA, JUSTIFICATIVA) VALUES (ORVEX_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :TITULO,"
                " :NOME, :PDF, USER, SYSDATE, :ORIGEM, :VALOR" + Linhas("L", ", :") + ", :MENSAGEM, :JUSTIFICATIVA)",
            [&](db::Query& q) {
                q.ParamByName("TITULO").SetAsFloat(b.titulo);
                q.ParamByName("NOME").SetAsString(NomeDoArquivo(b.caminho));
                q.ParamByName("PDF").SetAsBlob(pdf);
                q.ParamByName("ORIGEM").SetAsString(b.origem);
                q.ParamByName("VALOR").SetAsFloat(b.valor);
                LinhasComoParametros(q, b);
                q.ParamByName("MENSAGEM").SetAsString(mensagem);
                q.ParamByName("JUSTIFICATIVA").SetAsString(b.justificativa);
            });
    Executa("UPDATE ORVEX_FIN.TITULO_RECEBER SET LINHA_DIGITAVEL_BOLETO = :LINHA WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO",
            [&](db::Query& q) {
                q.ParamByName("LINHA").SetAsString(b.linhaDigitavel);
                q.ParamByName("TITULO").SetAsFloat(b.titulo);
            });
    return true;
}

bool BoletoExiste(double titulo) {
    auto q = NovaConsulta("SELECT 1 FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQ_BOLETO");
    q->ParamByName("SEQ_BOLETO").SetAsFloat(titulo);
    q->Open();
    return !q->IsEmpty();
}

std::string carregarBoleto(double SequencialTitulo) {
    auto consulta = NovaConsulta("SELECT /*PRG# 0000*/ BOLETO_IMPRESSO, NOME_ARQUIVO FROM ORVEX_FIN.TITULO_RECEBER_BOLETO"
                                 " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO"
                                 " ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC");
    db::Query& q = *consulta;
    q.ParamByName("TITULO").SetAsFloat(SequencialTitulo);
    q.Open();
    if (q.IsEmpty()) return "";
    try {
        std::string nome = core::text::Trim(q.FieldByName("NOME_ARQUIVO").AsString());
        if (nome.empty()) nome = NomeArquivoBoleto(SequencialTitulo);
        const std::string caminho = os::TempFolder() + NomeDoArquivo(nome);
        const core::Blob pdf = q.FieldByName("BOLETO_IMPRESSO").AsVariant().AsBlob();
        std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
        if (!f) return "";
        return caminho;
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace boleto
