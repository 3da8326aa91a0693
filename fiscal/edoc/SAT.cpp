#include "fiscal/edoc/SAT.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/SAT.form.h"
#include "framework/Funcoes.h"
#include "framework/Instalacao.h"
#include "framework/Modulo.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"

TF_SAT* F_SAT = nullptr;

namespace edoc_sat {

constexpr const char* kDelimitadorDiferente =
    "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador "
    "configurado no NeverStop, por favor verifique.";
constexpr const char* kCaminho = "/ManagerAPIWeb/nfce/";

std::string Texto(db::DataSet& d, const char* campo) {
    db::Field* f = d.FindField(campo);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

bool Vazio(db::DataSet& d, const char* campo) { return core::text::Trim(Texto(d, campo)).empty(); }

// A coupon id as the manager's integration id: the number without decimals.
std::string Numero(double v) { return core::text::FormatFloat("0", v); }

bool ContemSemCaixa(const std::string& texto, const std::string& trecho) {
    return core::text::UpperCase(texto).find(core::text::UpperCase(trecho)) != std::string::npos;
}

// The code points of a UTF-8 text; a broken sequence keeps its bytes as they are.
std::vector<std::uint32_t> Pontos(const std::string& s) {
    std::vector<std::uint32_t> r;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + n > s.size()) n = 1;
        std::uint32_t p = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) p = (p << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        r.push_back(p);
        i += static_cast<size_t>(n);
    }
    return r;
}

void AnexaUtf8(std::string& out, std::uint32_t p) {
    if (p < 0x80) {
        out += static_cast<char>(p);
    } else if (p < 0x800) {
        out += static_cast<char>(0xC0 | (p >> 6));
        out += static_cast<char>(0x80 | (p & 0x3F));
    } else if (p < 0x10000) {
        out += static_cast<char>(0xE0 | (p >> 12));
        out += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (p & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (p >> 18));
        out += static_cast<char>(0x80 | ((p >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((p >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (p & 0x3F));
    }
}

// Only the digits: a file named after a key the manager gave can hold no path.
std::string SoDigitos(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

std::string Junta(const std::vector<std::string>& linhas) {
    std::string r;
    for (const auto& l : linhas) r += l + "\r\n";
    return r;
}

}  // namespace edoc_sat

// ---- the window that carries the queries

const ui::HandlerTable& TF_SAT::Handlers() { return forms::SATHandlers<TF_SAT>(nullptr); }

TF_SAT::TF_SAT(ui::Component* owner) : ui::Form(owner), http_(std::make_unique<edoc::ClienteManager>()) {
    forms::LoadSAT(*this, &Handlers());
}

// The window may go with the module's application before any TSAT frees it.
TF_SAT::~TF_SAT() {
    if (F_SAT == this) F_SAT = nullptr;
}

std::string TF_SAT::ReplaceCaracteres(const std::string& value) {
    static const std::vector<std::uint32_t> de =
        edoc_sat::Pontos("áçéíóúàèìòùâêîôûãõËÜÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜºª");
    static const std::string para = "aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..";
    std::string out;
    for (std::uint32_t p : edoc_sat::Pontos(value)) {
        size_t i = 0;
        while (i < de.size() && de[i] != p) ++i;  // a character listed twice takes its first place
        if (i < de.size())
            out += para[i];
        else
            edoc_sat::AnexaUtf8(out, p);
    }
    return out;
}

void TF_SAT::GerarTags(std::vector<std::string>& arquivo, db::DataSet& Q_Tags) {
    for (int i = 0; i < Q_Tags.FieldCount(); ++i) {
        db::Field& campo = Q_Tags.Fields(i);
        if (core::text::UpperCase(campo.FieldName()) == "FIM") break;
        if (campo.IsNull()) continue;
        arquivo.push_back(campo.FieldName() + "=" + core::text::Trim(JuntaLinhas(ReplaceCaracteres(campo.AsString()))));
    }
}

// ---- one coupon

TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao) {
    if (!F_SAT) F_SAT = ui::Create<TF_SAT>(&ModuleApplication());
    db::Query& q = tipoConexao == tcDBE ? *F_SAT->Q_PDV_CUPOM : *F_SAT->Q_PDV_CUPOM_DBE;
    q.Close();
    q.ParamByName("ID_CUPOM").SetAsFloat(id_cupom);
    q.Open();
    using edoc_sat::Texto;
    FPortaSat = Texto(q, "SAT_PORTA");
    FIpSat = Texto(q, "SAT_IP");
    FSequencialPDV = q.IsEmpty() ? 0 : q.FieldByName("SEQUENCIAL_PDV").AsFloat();
    FNumeroCupom = Texto(q, "NUMERO_CUPOM");
    FDelimitador = Texto(q, "SAT_DELIMITADOR");
    FNomeImpressora = Texto(q, "NFCE_IMPRESSORA");
    FSerie = Texto(q, "SAT_SERIE");
    FFormaImpressao = Texto(q, "FORMA_IMPRESSAO");
    FIdCupom = edoc_sat::Numero(id_cupom);
    struct Exigido {
        const char* campo;
        const char* mensagem;
    };
    static const Exigido exigidos[] = {
        {"SAT_DELIMITADOR",
         "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na orvex_pdv.parametros "
         "campo sat_delimitador."},
        {"CNPJ_SOFTWARE_HOUSE", "O CNPJ da Software House não está parametrizado."},
        {"SAT_VERSAO", "A versão do SAT utilizado não está parametrizada."},
        {"SAT_ID_MODELO_DOCUMENTO", "O modelo de documento utilizado para o SAT não está parametrizado."},
        {"SAT_SIGN_AC", "A assinatura do SAT não está parametrizada."},
    };
    static const Exigido comprador[] = {
        {"CLI_UF", "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."},
        {"CLI_MUNI",
         "O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente."},
        {"CLI_BAIRRO",
         "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."},
        {"CLI_END",
         "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente."},
    };
    if (core::text::Trim(FPortaSat).empty() || core::text::Trim(FIpSat).empty())
        throw core::Exception(
            "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
    for (const Exigido& e : exigidos)
        if (edoc_sat::Vazio(q, e.campo)) throw core::Exception(e.mensagem);
    if (!q.IsEmpty() && q.FieldByName("INFORMADO_CLIENTE").AsInteger() == 1)
        for (const Exigido& e : comprador)
            if (edoc_sat::Vazio(q, e.campo)) throw core::Exception(e.mensagem);
    configurarCliente();
}

TSAT::TSAT(double sequencialPDV) {
    if (!F_SAT) F_SAT = ui::Create<TF_SAT>(&ModuleApplication());
    db::Query& q = *F_SAT->Q_PARAMETRO_PDV;
    q.Close();
    q.ParamByName("SEQUENCIAL_PDV").SetAsFloat(sequencialPDV);
    q.Open();
    using edoc_sat::Texto;
    FPortaSat = Texto(q, "SAT_PORTA");
    FIpSat = Texto(q, "SAT_IP");
    FSequencialPDV = sequencialPDV;
    FNomeImpressora = Texto(q, "NFCE_IMPRESSORA");
    FSerie = Texto(q, "SAT_SERIE");
    FFormaImpressao = Texto(q, "FORMA_IMPRESSAO");
    if (core::text::Trim(FPortaSat).empty() || core::text::Trim(FIpSat).empty())
        throw core::Exception(
            "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
    configurarCliente();
}

TSAT::~TSAT() {
    if (!F_SAT) return;
    for (db::Query* q : {F_SAT->Q_PDV_CUPOM, F_SAT->Q_PDV_CUPOM_DBE, F_SAT->Q_PARAMETRO_PDV, F_SAT->Q_TagsSAT,
                         F_SAT->Q_TagsSatItem, F_SAT->Q_TagsSAT_Soma_Totais, F_SAT->Q_TagsRecebCupom})
        q->Close();
    TF_SAT* janela = F_SAT;
    F_SAT = nullptr;
    janela->Free();
}

// The account is the installation's; the terminal gives only the address.
void TSAT::configurarCliente() {
    const ConfiguracaoInstalacao& conta = Instalacao();
    edoc::ClienteManager& http = F_SAT->IdHTTP1();
    http.definir("http://" + core::text::Trim(FIpSat) + ":" + core::text::Trim(FPortaSat),
                 "ManagerAPIWeb=cnpj=" + conta.satCnpj + "&grupo=" + conta.satGrupo + "&usuario=" + conta.satUsuario +
                     "&senha=" + conta.satSenha + ";",
                 FDelimitador);
    http.definirCabecalho("Content-Encoding", "UFT-8");
    http.definirCabecalho("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
}

// ---- replies

std::vector<std::string> TSAT::Valores(const std::string& retorno) const {
    if (FDelimitador.empty() || retorno.find(FDelimitador) == std::string::npos)
        throw core::Exception(edoc_sat::kDelimitadorDiferente);
    std::vector<std::string> valores;
    size_t inicio = 0;
    for (size_t p; (p = retorno.find(FDelimitador, inicio)) != std::string::npos; inicio = p + FDelimitador.size())
        valores.push_back(retorno.substr(inicio, p - inicio));
    valores.push_back(retorno.substr(inicio));
    return valores;
}

namespace edoc_sat {

std::string Valor(const std::vector<std::string>& v, size_t posicao) { return posicao <= v.size() ? v[posicao - 1] : ""; }

// What follows the delimiter that ends the value at that position.
std::string Resto(const std::string& retorno, const std::string& delimitador, int posicao) {
    size_t p = 0;
    for (int i = 0; i < posicao; ++i) {
        p = retorno.find(delimitador, p);
        if (p == std::string::npos) return "";
        p += delimitador.size();
    }
    return retorno.substr(p);
}

}  // namespace edoc_sat

std::string TSAT::LerRetornoEnvio(const std::string& retorno) {
    const auto v = Valores(retorno);
    FProtocolo = edoc_sat::Valor(v, 1);
    FChave = edoc_sat::Valor(v, 2);
    FStat = edoc_sat::Valor(v, 3);
    FDescricao = edoc_sat::Resto(retorno, FDelimitador, 3);
    return FStat;
}

std::string TSAT::LerRetornoCancelamento(const std::string& retorno) {
    const auto v = Valores(retorno);
    FProtocolo = edoc_sat::Valor(v, 1);
    FStat = edoc_sat::Valor(v, 2);
    FDescricao = edoc_sat::Resto(retorno, FDelimitador, 2);
    return FStat;
}

void TSAT::LerRetornoConsulta(const std::string& retorno) {
    const auto v = Valores(retorno);
    FChave = edoc_sat::Valor(v, 1);
    FStat = edoc_sat::Valor(v, 3);
    std::string data;
    for (char c : edoc_sat::Valor(v, 5))
        if (c != '-') data += c;
    FDataEmissao = data.size() >= 8 ? data.substr(6, 2) + "/" + data.substr(4, 2) + "/" + data.substr(0, 4) : "";
    FHoraEmissao = edoc_sat::Valor(v, 6);
    FNumeroCupomConsulta = edoc_sat::Valor(v, 7);
    FNumeroCupom = FNumeroCupomConsulta;
    FDescricao = edoc_sat::Valor(v, 10);
}

void TSAT::VerificarExcecao(const std::string& retorno) {
    if (core::text::UpperCase(retorno).find("EXCEPTION") == std::string::npos) return;
    std::string resto = retorno;
    for (int i = 0; i < 2 && !FDelimitador.empty(); ++i) {
        const size_t p = resto.find(FDelimitador);
        if (p != std::string::npos) resto = resto.substr(p + FDelimitador.size());
    }
    throw core::Exception(" " + resto);
}

// ---- the coupon row

void TSAT::AtualizarCupom(const std::string& situacao) {
    try {
        db::Query& q = *F_SAT->Q_AtualizarCupom;
        core::DateTime emissao;
        const bool temData = core::text::TryStrToDate(FDataEmissao + " " + FHoraEmissao, emissao);
        q.ParamByName("SITUACAO").SetAsString(situacao);
        q.ParamByName("NOVA_SITUACAO").SetAsString(situacao);
        q.ParamByName("CHAVE_ACESSO").SetAsString(FChave);
        q.ParamByName("NUMERO_DOCUMENTO").SetAsString(FNumeroCupomConsulta);
        q.ParamByName("SERIE_NFE").SetAsString(FSerie);
        q.ParamByName("AUTORIZADO").SetAsInteger(situacao == "A" ? 1 : 0);
        if (temData)
            q.ParamByName("DATA_AUTORIZACAO").SetAsDateTime(emissao);
        else
            q.ParamByName("DATA_AUTORIZACAO").Clear();
        q.ParamByName("ID_CUPOM").SetAsString(FIdCupom);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Falha ao atualizar o cupom! ") + e.what());
    }
}

void TSAT::AtualizarTX2Cupom(const std::string& texto) {
    try {
        db::Query& q = *F_SAT->Q_AtualizarTX2Cupom;
        q.ParamByName("TXT2").SetAsString(texto);
        q.ParamByName("ID_CUPOM").SetAsString(FIdCupom);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Erro ao atualizar o TX2!\r") + e.what());
    }
}

// ---- operations

void TSAT::GerarTX2Sat(bool, TNFCe& rCFe, db::DataSet& q_Parametros, ui::RichEdit*) {
    std::vector<std::string> arquivo{"Formato=tx2", "IdIntegracao=" + FIdCupom, "INCLUIR"};
    db::Query& cabecalho = *F_SAT->Q_TagsSAT;
    struct Fecha {
        db::Query& q;
        ~Fecha() { q.Close(); }
    } fecha{cabecalho};
    try {
        cabecalho.Close();
        cabecalho.ParamByName("P_ID_CUPOM").SetAsFloat(rCFe.id_NFCe);
        cabecalho.Open();
        if (!cabecalho.IsEmpty()) F_SAT->GerarTags(arquivo, cabecalho);
        auto partes = [&](db::Query& q, const char* abre, const char* fecha) {
            q.Close();
            q.ParamByName("P_ID_CUPOM").SetAsString(FIdCupom);
            q.Open();
            for (q.First(); !q.Eof(); q.Next()) {
                arquivo.push_back(abre);
                F_SAT->GerarTags(arquivo, q);
                arquivo.push_back(fecha);
            }
            q.Close();
        };
        partes(*F_SAT->Q_TagsSatItem, "INCLUIRITEM", "SALVARITEM");
        partes(*F_SAT->Q_TagsRecebCupom, "INCLUIRPARTE=PAGAMENTO", "SALVARPARTE=PAGAMENTO");
        const std::string impressora = edoc_sat::Texto(q_Parametros, "NFCE_IMPRESSORA");
        if (edoc_sat::Texto(q_Parametros, "FORMA_IMPRESSAO") == "E" && !core::text::Trim(impressora).empty())
            arquivo.push_back("Impressora=" + impressora);
        arquivo.push_back("SALVAR");
    } catch (const std::exception& e) {
        throw core::Exception(e.what());
    }
    rCFe.NFCe = std::move(arquivo);
}

TRetornoManager TSAT::enviarCFESat(bool vExisteCST900, TNFCe& rCFe, db::DataSet& q_Parametros, ui::RichEdit* mmFita) {
    try {
        GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
        const std::string texto = edoc_sat::Junta(rCFe.NFCe);
        edoc::ClienteManager& http = F_SAT->IdHTTP1();
        const std::string resposta =
            http.PostCorpo(std::string(edoc_sat::kCaminho) + "envia", edoc::EncodeURLText(texto), "text/html");
        AtualizarTX2Cupom(texto);
        VerificarExcecao(resposta);
        if (resposta.empty())
            throw core::Exception("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT");
        if (LerRetornoEnvio(resposta) != "06000") throw core::Exception("Problema ao Enviar CFe ao SAT: " + resposta);
        TRetornoManager retorno = ConsultarCFeSAT();
        ImprimirCFE(FChave);
        return retorno;
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r") +
                              e.what());
    }
}

TRetornoManager TSAT::ConsultarCFeSAT() {
    const std::string resposta =
        F_SAT->IdHTTP1().Get(std::string(edoc_sat::kCaminho) + "consultaoffline", "consulta=sat&filtro=idintegracao=" + FIdCupom);
    if (resposta.empty())
        throw core::Exception("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT");
    if (edoc_sat::ContemSemCaixa(resposta, "Nenhum registro foi encontrado"))
        throw TRegistroNaoEncontrado("O Cupom Consultado não foi encontrado no SAT.");
    VerificarExcecao(resposta);
    LerRetornoConsulta(resposta);
    TRetornoManager r;
    r.numero_documento = FNumeroCupomConsulta;
    r.chaveAcesso = FChave;
    if (FStat == "06000") {
        r.situacao = "A";
        r.codigoRetorno = "100";
        r.descricaoRetorno = "Autorizado o uso da CFe pelo SAT.";
    } else if (FStat == "07000") {
        r.situacao = "C";
        r.codigoRetorno = "101";
        r.descricaoRetorno = "Cancelamento Homologado pelo SAT.";
    }
    AtualizarCupom(r.situacao);
    return r;
}

TRetornoManager TSAT::CancelarCFESAT(const std::string& Chave_Acesso, const std::string&) {
    const std::string resposta = F_SAT->IdHTTP1().PostCorpo(std::string(edoc_sat::kCaminho) + "cancela",
                                                            edoc::EncodeURLText("chavenota=" + Chave_Acesso), "text/html");
    VerificarExcecao(resposta);
    TRetornoManager r;
    if (LerRetornoCancelamento(resposta) == "07000") {
        r.situacao = "C";
        r.descricaoRetorno = FDescricao;
    } else {
        r.situacao.clear();
        r.descricaoRetorno = "\r Problema ao Cancelar CFe pelo SAT. \r" + FStat + ": " + FDescricao;
    }
    return r;
}

std::string TSAT::ImprimirCFE(const std::string& chaveAcesso) {
    try {
        edoc::ClienteManager& http = F_SAT->IdHTTP1();
        const std::string caminho = std::string(edoc_sat::kCaminho) + "imprime";
        if (FFormaImpressao == "E") {
            std::string consulta = "ChaveNota=" + chaveAcesso + "&Url=0&ModoImpressao=impressora";
            if (!core::text::Trim(FNomeImpressora).empty()) consulta += "&Impressora=" + edoc::EncodeURLText(FNomeImpressora);
            return http.Get(caminho, consulta + "&quantidade=1");
        }
        const std::string endereco = http.Get(caminho, "ChaveNota=" + chaveAcesso + "&Url=1&ModoImpressao=PDF");
        const std::string nome = edoc_sat::SoDigitos(chaveAcesso);
        if (nome.empty()) throw core::Exception("Chave de acesso inválida para o extrato do CF-e: " + chaveAcesso);
        std::string pasta = os::TempFolder();
        if (pasta.empty() || pasta.back() != '/') pasta += '/';
        const std::string arquivo = pasta + nome + ".pdf";
        http.baixarArquivo(endereco, arquivo);
        std::ifstream in(arquivo, std::ios::binary);
        char inicio[5] = {};
        in.read(inicio, 4);
        if (std::string(inicio, static_cast<size_t>(in.gcount())) != "%PDF") {
            in.close();
            std::remove(arquivo.c_str());
            throw core::Exception("O extrato do CF-e recebido não é um PDF: " + endereco);
        }
        os::ShellPrint(arquivo);
        return endereco;
    } catch (const std::exception& e) {
        throw core::Exception(e.what());
    }
}
