#include "host/RetornosDemo.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "bankfiles/returns/leitura/MontaRetorno.h"
#include "host/EntradaBankdesk.h"
#include "host/EnviaRemessa.h"
#include "host/HostSession.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/engine/Server.h"
#include "platform/db/engine/Storage.h"
#include "server/Settings.h"

namespace host {
namespace {

namespace fs = std::filesystem;
namespace lt = retorno::leiaute;
using retorno::monta::TPagamento;

// As `orvex-host remessa` names them; citibank has no return reader.
const char* const kBancos[] = {"brasil", "bradesco", "bradescocnab240", "cnab240", "hsbc",
                               "itau",   "real",     "safra",           "santander", "unibanco"};

std::string Texto(const core::Variant& v) { return v.IsNull() ? std::string() : core::text::Trim(v.AsString()); }

struct TRun {
    int64_t Sequencial = 0;
    core::DateTime Data;
};

std::optional<TRun> RunDoBanco(HostSession& sessao, const std::string& banco) {
    auto rs = sessao.Session().Execute(
        "SELECT SEQUENCIAL_PAGAMENTO, DATA_PAGAMENTO FROM ORVEX_FIN.V_PAGAMENTO_ELETRONICO"
        " WHERE TRIM(REMESSA_PAGAMENTO_ELETRONICO) = 'ex_gera_pagamento_eletronico_" + banco + "'"
        " ORDER BY SEQUENCIAL_PAGAMENTO");
    if (rs.rows.empty() || rs.rows[0][1].IsNull()) return std::nullopt;
    return TRun{rs.rows[0][0].AsInteger(), rs.rows[0][1].AsDateTime()};
}

std::string Data(core::DateTime d, const char* formato) { return core::text::FormatDateTime(formato, d); }

// The bank confirms the first payment item it meets, rejects the second, and so on; other
// references (transfers, tracking codes) are confirmed.
class TAlternancia {
public:
    explicit TAlternancia(const std::set<std::string>& itens) : itens_(itens) {}
    bool Confirma(const std::string& referencia) {
        std::string chave;
        for (char c : referencia)
            if (c >= '0' && c <= '9' && !(chave.empty() && c == '0')) chave += c;
        if (!itens_.count(chave)) return true;
        auto [it, novo] = ordem_.emplace(chave, ordem_.size());
        return it->second % 2 == 0;
    }

private:
    const std::set<std::string>& itens_;
    std::map<std::string, size_t> ordem_;
};

std::set<std::string> ItensDoRun(HostSession& sessao, int64_t run) {
    std::set<std::string> itens;
    for (const auto& r : sessao.Session()
                             .Execute("SELECT SEQUENCIAL_ITEM_PAGAMENTO FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO"
                                      " WHERE SEQUENCIAL_PAGAMENTO = " + std::to_string(run))
                             .rows)
        itens.insert(Texto(r[0]));
    return itens;
}

bool Zeros(std::string_view linha, lt::TCampo c) {
    if (static_cast<int>(linha.size()) < c.Fim()) return false;
    return linha.substr(c.Inicio - 1, c.Largura).find_first_not_of('0') == std::string_view::npos;
}
std::string Trecho(std::string_view linha, lt::TCampo c) {
    if (static_cast<int>(linha.size()) < c.Fim()) return {};
    return std::string(linha.substr(c.Inicio - 1, c.Largura));
}

// The detail segment of a CNAB 240 line as the bank's reader takes it; nullptr for the
// others (B, J-52, ...), which the bank sends back unchanged.
const lt::cnab240::TSegmento* SegmentoCnab240(const std::string& banco, std::string_view l) {
    using namespace lt::cnab240;
    if (l.size() < 20 || l[7] != '3') return nullptr;
    const char seg = l[13];
    const bool j52 = seg == 'J' && l.substr(17, 2) == "52";
    if (banco == "itau") {
        if (seg == 'N') return &ItauNDoTributo(l.substr(17, 2));
        return seg == 'A' ? &ItauA : seg == 'J' && !j52 ? &ItauJ : seg == 'O' ? &ItauO : nullptr;
    }
    if (banco == "hsbc") return seg == 'A' ? &HsbcA : seg == 'J' && !j52 ? &HsbcJ : nullptr;
    if (banco == "santander")
        return seg == 'A' ? &SantanderA : seg == 'J' && !j52 ? &SantanderJ : seg == 'O' ? &SantanderO
                                                                         : seg == 'N' ? &SantanderN
                                                                                      : nullptr;
    const TSegmento* a = banco == "real" ? &RealA : &GenericoA;
    return seg == 'A' ? a : seg == 'J' && !j52 ? &GenericoJ : seg == 'O' ? &GenericoO : seg == 'N' ? &GenericoN : nullptr;
}

// CNAB 240: the file code of a return in the header (HSBC: a confirmation of payments); on each
// payment's segment the occurrence code, the payment date and, on a credit, the paid amount.
void RespondeCnab240(const std::string& banco, std::vector<std::string>& linhas, core::DateTime data,
                     TAlternancia& bancoDecide) {
    using namespace lt::cnab240;
    for (auto& l : linhas) {
        if (l.size() < kComprimento) continue;
        if (l[7] == '0') {
            lt::Grava(l, ArquivoSantander, "2");
            if (banco == "hsbc") lt::Grava(l, ConfirmacaoHSBC, "2");
            continue;
        }
        const TSegmento* s = SegmentoCnab240(banco, l);
        if (!s) continue;
        const bool confirma = bancoDecide.Confirma(core::text::Trim(Trecho(l, s->Chave)));
        lt::Grava(l, Ocorrencias[0], confirma ? "00" : "AG");
        lt::Grava(l, s->DataPagamento, Data(data, "ddmmyyyy"));
        // the amount actually paid, where the remittance leaves zeros for it
        constexpr lt::TCampo kValorInformado{120, 15}, kValorReal{163, 15};
        if (l[13] == 'A' && banco != "hsbc" && Zeros(l, kValorReal)) lt::Grava(l, kValorReal, Trecho(l, kValorInformado));
    }
}

// Bradesco 500: header of a confirmation of payments; on each detail "BW" (paid) or "AG".
void RespondeBradesco(std::vector<std::string>& linhas, core::DateTime data, TAlternancia& bancoDecide) {
    using namespace lt::bradesco;
    for (size_t i = 0; i < linhas.size(); ++i) {
        auto& l = linhas[i];
        if (l.size() < kComprimento) continue;
        if (i == 0) {
            lt::Grava(l, Remessa, "1");
            lt::Grava(l, Confirmacao, "2");
        } else if (i + 1 < linhas.size()) {
            const bool confirma = bancoDecide.Confirma(core::text::Trim(Trecho(l, Numero)));
            lt::Grava(l, DataPagamento, Data(data, "yyyymmdd"));
            lt::Grava(l, Ocorrencias[0], confirma ? "BW" : "AG");
        }
    }
}

// Safra: each detail comes back as a record of kind K with the remittance's amount, the
// payment date and either "00" or a listed occurrence with its further codes.
void RespondeSafra(std::vector<std::string>& linhas, core::DateTime data, TAlternancia& bancoDecide) {
    using namespace lt::safra;
    constexpr lt::TCampo kValorRemessa{367, 13};
    for (size_t i = 0; i < linhas.size(); ++i) {
        auto& l = linhas[i];
        if (l.size() < kComprimento) continue;
        if (i == 0) {
            lt::Grava(l, Remessa, "2");
            continue;
        }
        if (i + 1 == linhas.size()) break;
        const bool confirma = bancoDecide.Confirma(core::text::Trim(Trecho(l, Chave)));
        const std::string valor = Trecho(l, kValorRemessa);
        lt::Grava(l, TipoRegistro, "K");
        lt::Grava(l, Ocorrencia, confirma ? "00" : "12");
        lt::Grava(l, SegundoCodigo, confirma ? "" : "120");
        lt::Grava(l, OutrosCodigos, confirma ? "" : "AB1CD2EF3");
        lt::Grava(l, K.ValorDocumento, valor, true);
        lt::Grava(l, K.DataPagamento, Data(data, "ddmmyy"));
    }
}

// The numbers a Unibanco remittance carries as payment references, in its records of
// credits (68(15)) and of slips and taxes (44(25)).
std::set<std::string> ChavesUnibanco(const std::vector<std::string>& linhas) {
    std::set<std::string> chaves;
    for (size_t i = 1; i + 1 < linhas.size(); ++i)
        for (lt::TCampo c : {lt::TCampo{68, 15}, lt::TCampo{44, 25}}) {
            std::string t = core::text::Trim(Trecho(linhas[i], c));
            const auto p = t.find_first_not_of('0');
            if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos && p != std::string::npos)
                chaves.insert(t.substr(p));
        }
    return chaves;
}

// Unibanco answers in a layout of its own: a record of type 2 with account for each
// payment of the remittance, the supplier's data taken from the run.
// The run's payments as Unibanco's answer takes them.
db::ResultSet PagamentosUnibanco(HostSession& sessao, int64_t run) {
    return sessao.Session().Execute(
        "SELECT I.SEQUENCIAL_ITEM_PAGAMENTO, M.CODIGO_BANCO_FORNECEDOR, M.CODIGO_AGENCIA_FORNECEDOR, M.DIGITO_AGENCIA_FORNECEDOR,\n"
        "       M.CONTA_CORRENTE_FORNECEDOR, M.DIGITO_CONTA_FORNECEDOR, M.VALOR, NVL(M.RAZAO_SOCIAL_FAVORECIDO, F.RAZAO_SOCIAL),\n"
        "       T.DATA_VENCIMENTO\n"
        "  FROM ORVEX_FIN.ITEM_PAGAMENTO_ELETRONICO I, ORVEX_FIN.TITULO_PAGAR_MODALIDADE M,\n"
        "       ORVEX_FIN.TITULO_PAGAR T, ORVEX_MAT.FORNECEDOR F\n"
        " WHERE I.SEQUENCIAL_PAGAMENTO = " + std::to_string(run) + "\n"
        "   AND M.SEQUENCIAL_MODALIDADE = I.SEQUENCIAL_MODALIDADE\n"
        "   AND T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR\n"
        "   AND F.CODIGO_FORNECEDOR (+) = T.CODIGO_FORNECEDOR\n"
        " ORDER BY I.SEQUENCIAL_ITEM_PAGAMENTO");
}

std::vector<std::string> RespostaUnibanco(const db::ResultSet& rs, const std::set<std::string>& chaves,
                                          core::DateTime data, TAlternancia& bancoDecide) {
    using namespace retorno::monta;
    std::vector<std::string> linhas{UnibancoCabecalho()};
    for (const auto& r : rs.rows) {
        TPagamento p;
        p.Chave = Texto(r[0]);
        if (!chaves.count(p.Chave)) continue;
        p.Banco = Texto(r[1]);
        p.Agencia = Texto(r[2]);
        p.DigitoAgencia = Texto(r[3]);
        p.Conta = Texto(r[4]);
        p.DigitoConta = Texto(r[5]);
        p.Valor = r[6].IsNull() ? 0 : r[6].AsFloat();
        p.Fornecedor = core::text::UpperCase(Texto(r[7]));
        if (!r[8].IsNull()) p.Vencimento = r[8].AsDateTime();
        p.Pagamento = data;
        p.Codigos = {bancoDecide.Confirma(p.Chave) ? "" : "AG"};
        linhas.push_back(UnibancoDetalhe('2', '0', p, "52"));
    }
    linhas.push_back(UnibancoTrailer());
    return linhas;
}

std::vector<std::string> Linhas(const fs::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    std::vector<std::string> linhas;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        linhas.push_back(std::move(l));
    }
    return linhas;
}

// A scratch copy of the data folder, where the demo runs are sent and the folder itself stays
// untouched; removed with the object. On PostgreSQL the copy names a copy of the database.
struct TCopia {
    fs::path Raiz;
    std::unique_ptr<db::engine::StorageConnection> Servidor;
    std::string Base;
    explicit TCopia(const std::string& dataDir) {
        std::string modelo = (fs::temp_directory_path() / "orvex-retornos-XXXXXX").string();
        if (!::mkdtemp(modelo.data())) throw core::Exception("cannot create a scratch folder for the demo returns");
        Raiz = modelo;
        fs::copy(dataDir, Raiz / "data", fs::copy_options::recursive);
        server::Settings conf = server::LoadSettings(Dados());
        if (conf.engine != "postgresql") return;
        Servidor = db::engine::OpenPostgresStorage(conf.connection, conf.connectionPassword, 10000);
        auto atual = Servidor->Prepare("SELECT current_database()");
        atual->Step();
        const std::string original = atual->Column(0).AsString();
        Base = original + "_demo_" + std::to_string(::getpid());
        // no session may be open on the template: the installation was just made and closed
        Servidor->Exec("CREATE DATABASE \"" + Base + "\" TEMPLATE \"" + original + "\"");
        conf.connection += " dbname='" + Base + "'";
        server::SaveSettings(Dados(), conf);
    }
    ~TCopia() {
        std::error_code ec;
        fs::remove_all(Raiz, ec);
        try {
            if (Servidor) Servidor->Exec("DROP DATABASE IF EXISTS \"" + Base + "\" WITH (FORCE)");
        } catch (const core::DatabaseError&) {
        }
    }
    TCopia(const TCopia&) = delete;
    TCopia& operator=(const TCopia&) = delete;
    std::string Dados() const { return (Raiz / "data").string(); }
};

}  // namespace

namespace {

// What the bank's answer to a run reads of the data folder.
struct TDadosResposta {
    std::set<std::string> Itens;
    db::ResultSet Pagamentos;  // Unibanco's
};

TDadosResposta LeDadosResposta(HostSession& sessao, const std::string& banco, int64_t run) {
    TDadosResposta dados{ItensDoRun(sessao, run), {}};
    if (banco == "unibanco") dados.Pagamentos = PagamentosUnibanco(sessao, run);
    return dados;
}

// The bank's answer to the lines of a remittance of a run, paid on `data`.
std::vector<std::string> Resposta(const TDadosResposta& dados, const std::string& banco, core::DateTime data,
                                  std::vector<std::string> linhas) {
    TAlternancia bancoDecide(dados.Itens);
    if (banco == "bradesco")
        RespondeBradesco(linhas, data, bancoDecide);
    else if (banco == "safra")
        RespondeSafra(linhas, data, bancoDecide);
    else if (banco == "unibanco")
        linhas = RespostaUnibanco(dados.Pagamentos, ChavesUnibanco(linhas), data, bancoDecide);
    else
        RespondeCnab240(banco, linhas, data, bancoDecide);
    return linhas;
}

// Written beside under a temporary name and renamed at the end: a reader never meets half a
// file, and a killed bank leaves an earlier answer as it was.
void Grava(const fs::path& destino, const std::vector<std::string>& linhas) {
    fs::create_directories(destino.parent_path());
    const fs::path temporario = destino.parent_path() / ("." + destino.filename().string() + "." + std::to_string(::getpid()));
    {
        std::ofstream out(temporario, std::ios::binary | std::ios::trunc);
        for (const auto& l : linhas) out << l << "\r\n";
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temporario, ec);
            throw core::Exception("cannot write " + destino.string());
        }
    }
    fs::rename(temporario, destino);
}

}  // namespace

bool BancoComRetorno(const std::string& banco) {
    return std::find(std::begin(kBancos), std::end(kBancos), banco) != std::end(kBancos);
}

void EscreveRetornosDemo(const std::string& dataDir) {
    const fs::path pasta = fs::path(dataDir) / "retornos";
    fs::create_directories(pasta);
    TCopia copia(dataDir);
    // One login on the copy for all: what the answers read of the runs is read before the first
    // send, while the copy is still the folder itself.
    HostSession envio(copia.Dados());
    struct TEnvio {
        std::string Banco;
        TRun Run;
        TDadosResposta Dados;
    };
    std::vector<TEnvio> envios;
    for (const std::string banco : kBancos)
        if (const auto run = RunDoBanco(envio, banco))
            envios.push_back(TEnvio{banco, *run, LeDadosResposta(envio, banco, run->Sequencial)});
    // one load of bankdesk for all the sends, released at the end
    TModuloBankdesk modulo;
    struct Libera {
        TModuloBankdesk& modulo;
        ~Libera() {
            if (modulo.LibExit) modulo.LibExit();
        }
    } libera{modulo};
    for (const TEnvio& e : envios) {
        std::ostringstream mensagens;
        std::string remessa;
        if (EnviaRemessa(envio, e.Banco, e.Run.Sequencial, "", mensagens, remessa, &modulo) != 0)
            throw core::Exception("the demo run of " + e.Banco + " could not be sent: " + mensagens.str());
        Grava(pasta / (e.Banco + ".RET"), Resposta(e.Dados, e.Banco, e.Run.Data, Linhas(remessa)));
    }
}

std::string RespondeRemessa(const std::string& dataDir, const std::string& banco, const std::string& arquivo,
                            int64_t run) {
    if (!fs::is_regular_file(arquivo)) throw core::Exception("no remittance file " + arquivo);
    const std::string nome = core::text::UpperCase(fs::path(arquivo).stem().string());
    HostSession sessao(dataDir);
    db::BindList binds{{"NOME", core::Variant(nome)},
                       {"ENTRADA", core::Variant("ex_gera_pagamento_eletronico_" + banco)}};
    auto rs = sessao.Session().Execute(
        "SELECT SEQUENCIAL_PAGAMENTO, DATA_PAGAMENTO FROM ORVEX_FIN.V_PAGAMENTO_ELETRONICO"
        " WHERE UPPER(TRIM(NOME_ARQUIVO)) = :NOME AND SITUACAO = 'E'"
        "   AND TRIM(REMESSA_PAGAMENTO_ELETRONICO) = :ENTRADA ORDER BY SEQUENCIAL_PAGAMENTO",
        binds);
    std::vector<TRun> runs;
    for (const auto& r : rs.rows)
        if (run == 0 || r[0].AsInteger() == run) runs.push_back(TRun{r[0].AsInteger(), r[1].AsDateTime()});
    if (runs.empty())
        throw core::Exception("no payment run of " + banco + " was sent as " + nome +
                              (run ? " with number " + std::to_string(run) : std::string()));
    if (runs.size() > 1) {
        std::string lista;
        for (const auto& r : runs) lista += (lista.empty() ? "" : ", ") + std::to_string(r.Sequencial);
        throw core::Exception("payment runs " + lista + " were all sent as " + nome + ": give --run");
    }
    const fs::path destino = fs::path(dataDir) / "retornos" / (nome + ".RET");
    Grava(destino, Resposta(LeDadosResposta(sessao, banco, runs[0].Sequencial), banco, runs[0].Data, Linhas(arquivo)));
    return fs::absolute(destino).lexically_normal().string();
}

}  // namespace host
