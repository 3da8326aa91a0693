#include "finance/slips/emissao/PlugBoleto.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "finance/slips/emissao/Consulta.h"
#include "finance/slips/emissao/InstrucoesBoleto.h"
#include "framework/Funcoes.h"
#include "framework/Instalacao.h"
#include "framework/Modulo.h"
#include "integrations/fieldmaps/MapasBoleto.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"

namespace {

std::optional<ConfiguracaoPlugBoleto>& Atual() {
    static std::optional<ConfiguracaoPlugBoleto> atual;
    return atual;
}

ConfiguracaoPlugBoleto Carrega() {
    ConfiguracaoPlugBoleto c;
    c.endereco = "http://homologacao.plugboleto.com.br";
    c.enderecoDownload = c.endereco;
    struct Chave {
        const char* arquivo;
        const char* ambiente;
        std::string ConfiguracaoPlugBoleto::*texto;
        int ConfiguracaoPlugBoleto::*numero;
    };
    const Chave chaves[] = {
        {"plugboleto_url", "ORVEX_PLUGBOLETO_URL", &ConfiguracaoPlugBoleto::endereco, nullptr},
        {"plugboleto_download_url", "ORVEX_PLUGBOLETO_DOWNLOAD_URL", &ConfiguracaoPlugBoleto::enderecoDownload, nullptr},
        {"plugboleto_cnpj_sh", "ORVEX_PLUGBOLETO_CNPJ_SH", &ConfiguracaoPlugBoleto::cnpjSh, nullptr},
        {"plugboleto_cnpj_cedente", "ORVEX_PLUGBOLETO_CNPJ_CEDENTE", &ConfiguracaoPlugBoleto::cnpjCedente, nullptr},
        {"plugboleto_token", "ORVEX_PLUGBOLETO_TOKEN", &ConfiguracaoPlugBoleto::token, nullptr},
        {"plugboleto_timeout_ms", "ORVEX_PLUGBOLETO_TIMEOUT_MS", nullptr, &ConfiguracaoPlugBoleto::timeoutMs},
        {"plugboleto_espera_download_ms", "ORVEX_PLUGBOLETO_ESPERA_DOWNLOAD_MS", nullptr,
         &ConfiguracaoPlugBoleto::esperaDownloadMs},
        {"plugboleto_espera_lote_ms", "ORVEX_PLUGBOLETO_ESPERA_LOTE_MS", nullptr, &ConfiguracaoPlugBoleto::esperaLoteMs},
    };
    auto aplica = [&c](const Chave& k, const std::string& valor) {
        int64_t n = 0;
        if (k.texto) c.*k.texto = valor;
        else if (core::text::TryStrToInt(valor, n) && n >= 0) c.*k.numero = static_cast<int>(n);
    };
    std::ifstream in(PastaPrograma() + "orvex.conf");
    std::string linha;
    while (in && std::getline(in, linha)) {
        const auto eq = linha.find('=');
        if (eq == std::string::npos) continue;
        const auto nome = core::text::Trim(linha.substr(0, eq));
        const auto valor = core::text::Trim(linha.substr(eq + 1));
        for (const auto& k : chaves)
            if (nome == k.arquivo && !valor.empty()) aplica(k, valor);
    }
    for (const auto& k : chaves)
        if (auto v = os::GetEnv(k.ambiente); !v.empty()) aplica(k, v);
    // the payee is the software house unless the installation says otherwise
    if (c.cnpjCedente.empty()) c.cnpjCedente = c.cnpjSh;
    return c;
}

const ConfiguracaoPlugBoleto& Config() { return ConfiguracaoServicoPlugBoleto(); }

void Mensagem(const std::string& texto, ui::MsgDlgType tipo) { ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication()); }

void AdicionaLogPlugBoleto(ui::RichEdit* log, const std::string& texto, ui::Color cor) {
    if (!log) return;
    log->AddLine(texto, ui::TextAttributes{cor, true});
    if (log->CanFocus()) log->SetFocus();
}

net::Json LeJson(const std::string& texto) {
    net::Json j;
    if (!net::TryParseJson(boleto::DecodificaEscapes(texto), j)) return net::Json();
    return j;
}

std::string Texto(const net::Json& j, const char* membro) {
    return j.is_object() && j.contains(membro) ? net::JsonMemberText(j, membro) : std::string();
}

const net::Json& Membro(const net::Json& j, const char* nome) {
    static const net::Json nulo;
    return j.is_object() && j.contains(nome) ? j[nome] : nulo;
}

// A reply that is no answer of the service reaches the caller.
net::HttpResponse Exige(net::HttpResponse r, const std::string& o_que) {
    if (!r.Ok()) throw core::Exception("Serviço de registro de boletos: " + o_que + " respondeu " + std::to_string(r.StatusCode));
    return r;
}

net::Json Situacoes(net::HttpClient& http, const std::string& campo, const std::string& ids) {
    const auto r = Exige(http.Get(Config().endereco + "/api/v1/boletos?" + campo + "=" + ids), "a consulta");
    return Membro(LeJson(r.Body), "_dados");
}

std::string NumeroTexto(const db::DataSet& d, const char* coluna) {
    const db::Field* f = d.FindField(coluna);
    return f ? f->AsString() : std::string();
}

// One map entry's value from the row, or its default when the set lacks the column.
void ValorDoMapa(net::Json& objeto, const db::DataSet& dados, const TDeDadosParaJSON& entrada, bool boleto) {
    using enum TJSONTipoCampo;
    const std::string& nome = core::text::Trim(entrada.NomeColunaDataSet()).empty() ? std::string() : entrada.NomeColunaDataSet();
    const db::Field* f = nome.empty() ? nullptr : dados.FindField(nome);
    const std::string& membro = entrada.NomeColunaAPI();
    const auto tipo = entrada.TipoDoCampoJSON();
    if (!f) {
        if (tipo == tpString) objeto[membro] = "";
        else if (tipo == tpBoolean) objeto[membro] = false;
        else if (tipo == tpDate || tipo == tpDateTime) objeto[membro] = nullptr;
        else if (tipo != tpMoney || boleto) objeto[membro] = 0;
        return;
    }
    const bool real = f->DataType() == db::FieldType::Float;
    const bool inteiro = f->DataType() == db::FieldType::Integer || f->DataType() == db::FieldType::Smallint;
    const std::string texto = f->AsString();
    switch (tipo) {
        case tpString: objeto[membro] = boleto ? core::text::StringReplaceAll(texto, "Á", "A") : texto; break;
        case tpNumeric:
            if (real) objeto[membro] = boleto ? net::Json(texto) : net::Json(f->AsFloat());
            else if (inteiro) objeto[membro] = f->AsInteger();
            break;
        case tpInteger: objeto[membro] = f->IsNull() ? 0 : f->AsInteger(); break;
        case tpBoolean: objeto[membro] = f->AsBoolean(); break;
        case tpDate:
        case tpDateTime: {
            if (core::text::Trim(texto).empty()) {
                objeto[membro] = nullptr;
                break;
            }
            const char* formato = tipo == tpDate ? "dd-mm-yyyy" : (boleto ? "dd-mm-yyyy\"T\"hh:nn:ss.zzz" : "dd-mm-yyyy\"T\"hh:nn:ss:zzz");
            objeto[membro] = core::text::FormatDateTime(formato, f->AsDateTime());
            break;
        }
        case tpMoney:
            if (boleto && real)
                objeto[membro] = core::text::FormatFloat("#,##0.00", f->AsFloat(), ModuleApplication().GetFormatSettings());
            break;
    }
}

// The observation of the current title with its placeholders filled.
std::string ObservacaoDoTitulo(const db::DataSet& titulos, db::DataSet& observacao) {
    observacao.Close();
    observacao.Open();
    const db::Field* f = observacao.IsEmpty() ? nullptr : observacao.FindField("OBSERVACAO_BOLETO");
    if (!f || f->IsNull()) return "";
    const double titulo = titulos.FindField("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    boleto::ValoresObservacao v;
    boleto::LeDocumentosTitulo(titulo, v);
    auto numero = [&titulos](const char* coluna) {
        const db::Field* c = titulos.FindField(coluna);
        return c && !c->IsNull() ? c->AsFloat() : 0.0;
    };
    v.descontoAbatimento = numero("DESCONTO_ABATIMENTO");
    v.valorMulta = numero("VALOR_MULTA");
    v.diasProtesto = numero("DIAS_PROTESTO");
    boleto::MarcadoresAchados achados;
    return boleto::SubstituiMarcadores(f->AsString(), v, 1, 0, achados);
}

std::string NomeArquivo(const std::string& id) {
    return "pb_" + core::text::FormatDateTime("dd-mm-yyyy", core::Clock::Today()) + "_" + id + ".pdf";
}

}  // namespace

const ConfiguracaoPlugBoleto& ConfiguracaoServicoPlugBoleto() {
    if (!Atual()) Atual() = Carrega();
    return *Atual();
}

void DefineConfiguracaoPlugBoleto(const ConfiguracaoPlugBoleto& configuracao) { Atual() = configuracao; }

namespace boleto {

std::string DecodificaEscapes(const std::string& texto) {
    std::string r;
    r.reserve(texto.size());
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\\' && i + 1 < texto.size() && texto[i + 1] == '\\') {
            r += "\\\\";
            ++i;
            continue;
        }
        unsigned codigo = 0;
        if (texto[i] != '\\' || i + 5 >= texto.size() || texto[i + 1] != 'u' ||
            std::sscanf(texto.substr(i + 2, 4).c_str(), "%4x", &codigo) != 1 ||
            texto.substr(i + 2, 4).find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            r += texto[i];
            continue;
        }
        // quotes, backslashes, control characters and surrogate halves keep their escape
        if (codigo < 0x20 || codigo == '"' || codigo == '\\' || (codigo >= 0xD800 && codigo <= 0xDFFF)) {
            r += texto.substr(i, 6);
        } else {
            core::text::AppendUtf8(r, static_cast<char32_t>(codigo));
        }
        i += 5;
    }
    return r;
}

std::vector<std::string> MensagensBoleto(const std::string& observacao) {
    std::vector<std::string> r;
    for (const auto& linha : LinhasHistorico(observacao, core::StringList())) r.push_back(RemoveAcentos(linha));
    return r;
}

}  // namespace boleto

std::unique_ptr<net::HttpClient> CriaHTTPPlugBoleto() {
    auto http = std::make_unique<net::HttpClient>();
    http->ClearHeaders();
    http->SetTimeout(Config().timeoutMs);
    http->SetHeader("Content-Type", "application/json");
    http->SetHeader("cnpj-sh", Config().cnpjSh);
    http->SetHeader("token-sh", Config().token);
    http->SetHeader("cnpj-cedente", Config().cnpjCedente);
    return http;
}

std::string MontaJSONBoletoPlugBoleto(db::DataSet* Titulos, db::DataSet* ObservacaoBanco, const TMapaJSON& Mapa) {
    if (!Titulos) return "";
    net::Json boletos = net::Json::array();
    for (Titulos->First(); !Titulos->Eof(); Titulos->Next()) {
        net::Json objeto = net::Json::object();
        for (const auto& item : Mapa.Itens()) {
            const TDeDadosParaJSON& entrada = *item.entrada;
            const std::string& nome = entrada.NomeColunaDataSet();
            const db::Field* f = core::text::Trim(nome).empty() ? nullptr : Titulos->FindField(nome);
            const TDeDadosParaJSON* usada = f ? Mapa.Procura(f->FieldName()) : &entrada;
            ValorDoMapa(objeto, *Titulos, usada ? *usada : entrada, true);
        }
        if (ObservacaoBanco) {
            const auto mensagens = boleto::MensagensBoleto(ObservacaoDoTitulo(*Titulos, *ObservacaoBanco));
            for (size_t k = 0; k < mensagens.size(); ++k)
                if (!mensagens[k].empty()) objeto["TituloMensagem0" + std::to_string(k + 1)] = mensagens[k];
        }
        boletos.push_back(std::move(objeto));
    }
    return net::JsonToString(boletos);
}

std::string MontaJSONImpressaoPlugBoleto(const db::DataSet& Titulos, const std::vector<std::string>& Boletos,
                                         const TMapaJSON& Mapa) {
    net::Json objeto = net::Json::object();
    for (const auto& item : Mapa.Itens()) {
        const TDeDadosParaJSON& entrada = *item.entrada;
        if (Titulos.IsEmpty() && Titulos.FindField(entrada.NomeColunaDataSet())) objeto[entrada.NomeColunaAPI()] = 0;
        else ValorDoMapa(objeto, Titulos, entrada, false);
    }
    net::Json lista = net::Json::array();
    for (const auto& id : Boletos) {
        std::string limpo = core::text::StringReplaceAll(id, "\"", "");
        int64_t n = 0;
        if (core::text::TryStrToInt(limpo, n)) lista.push_back(n);
        else lista.push_back(limpo);
    }
    objeto["Boletos"] = lista;
    return net::JsonToString(objeto);
}

std::string RetornaTipoRemessa(double contaCorrente) {
    auto q = boleto::NovaConsulta(
        "SELECT TIPO_REMESSA FROM ORVEX_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA");
    q->ParamByName("CONTA").SetAsFloat(contaCorrente);
    q->Open();
    return q->IsEmpty() ? std::string() : q->Fields(0).AsString();
}

bool BoletoNaoGerado(double titulo) {
    auto q = boleto::NovaConsulta(
        "SELECT 1 FROM ORVEX_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO");
    q->ParamByName("TITULO").SetAsFloat(titulo);
    q->Open();
    return q->IsEmpty();
}

void GravaIntegracaoPlugBoleto(double titulo, const std::string& idIntegracao, const std::string& tipoRemessa) {
    auto q = boleto::NovaConsulta(
        "UPDATE ORVEX_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :ID, TIPO_REMESSA = :TIPO"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO");
    q->ParamByName("ID").SetAsString(idIntegracao);
    q->ParamByName("TIPO").SetAsString(tipoRemessa);
    q->ParamByName("TITULO").SetAsFloat(titulo);
    q->ExecSQL();
}

void GravaBoletoGerado(const TDadosBoleto& dados, const std::string& Origem, const std::string& Justificativa) {
    const bool conhecida = Origem == "FINANCEIRO" || Origem == "GESTAO_VENDAS";
    auto q = boleto::NovaConsulta(
        "INSERT INTO ORVEX_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO,"
        " BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA)"
        " VALUES (ORVEX_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :TITULO, :NOME, :PDF, USER, SYSDATE, :ORIGEM, :VALOR, :JUSTIFICATIVA)");
    q->ParamByName("TITULO").SetAsFloat(dados.sequencialTitulo);
    q->ParamByName("NOME").SetAsString(dados.nomeArquivo);
    q->ParamByName("PDF").SetValue(core::Variant(core::Blob(dados.arquivoBoleto.begin(), dados.arquivoBoleto.end())));
    if (Origem == "FINANCEIRO") q->ParamByName("ORIGEM").SetAsString("M");
    else if (Origem == "GESTAO_VENDAS") q->ParamByName("ORIGEM").SetAsString("A");
    else q->ParamByName("ORIGEM").Clear();
    q->ParamByName("VALOR").SetAsFloat(dados.valorBoleto);
    if (conhecida) q->ParamByName("JUSTIFICATIVA").SetAsString(Justificativa);
    else q->ParamByName("JUSTIFICATIVA").Clear();
    q->ExecSQL();
}

namespace {

// One inclusion's answer, into the success and error lists; a warning box where the person
// must act on it now.
void TrataInclusao(const net::HttpResponse& r, db::DataSet& titulos, ui::RichEdit* log, std::string& sucessos,
                   std::string& erros) {
    const std::string nosso = NumeroTexto(titulos, "NUMERO_TITULO_BANCO");
    const net::Json resposta = LeJson(r.Body);
    if (r.StatusCode == 200) {
        const net::Json& dados = Membro(resposta, "_dados");
        const net::Json& sucesso = Membro(dados, "_sucesso");
        if (sucesso.is_array() && !sucesso.empty()) {
            sucessos += "Boleto com título nosso número " + nosso + " foi incluído.\r\n";
            GravaIntegracaoPlugBoleto(titulos.FindField("SEQUENCIAL_TITULO_RECEBER")->AsFloat(), Texto(sucesso[0], "idintegracao"),
                                      RetornaTipoRemessa(NumeroTexto(titulos, "SEQ_CONTA_CORRENTE_DEFAULT").empty()
                                                             ? 0
                                                             : titulos.FindField("SEQ_CONTA_CORRENTE_DEFAULT")->AsFloat()));
            return;
        }
        const net::Json& falha = Membro(dados, "_falha");
        std::string texto;
        if (falha.is_array() && !falha.empty()) {
            const net::Json& erro = Membro(Membro(falha[0], "_erro"), "erros");
            if (!erro.is_null()) texto = boleto::DecodificaEscapes(net::JsonToString(erro));
        }
        texto = core::text::StringReplaceAll(core::text::StringReplaceAll(texto, "{", ""), "}", "");
        erros += "Ocorreu um erro:" + texto + "\r\n";
        return;
    }
    if (r.Ok()) return;
    const std::string naoIncluido = "Boleto com título nosso número " + nosso + " não foi incluído. ";
    if (r.StatusCode == 400) {
        const std::string campos = "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.";
        if (log) erros += "Boleto com o título nosso número " + nosso + " não foi incluído. " + campos + " \r\n";
        else Mensagem(Texto(resposta, "_mensagem").empty() ? r.Body : Texto(resposta, "_mensagem"), ui::MsgDlgType::mtError);
        Mensagem(" Boleto " + nosso + " não Gerado, " + campos, ui::MsgDlgType::mtWarning);
    } else if (r.StatusCode == 403) {
        const std::string invalidos = "Número do Banco, Conta e/ou Dígito Verificador Inválidos. ";
        if (log) erros += naoIncluido + invalidos + "\r\n";
        else Mensagem(" Boleto " + nosso + " não Gerado, " + invalidos, ui::MsgDlgType::mtWarning);
    } else {
        const std::string status = "Status " + std::to_string(r.StatusCode) + ".";
        if (log) erros += naoIncluido + status + "\r\n";
        else Mensagem(naoIncluido + status, ui::MsgDlgType::mtWarning);
    }
}

}  // namespace

void IncluiBoletoPlugBoleto(db::DataSet& Titulos, db::DataSet& ObservacaoBanco, ui::RichEdit* Log) {
    IniciaMapasBoleto();
    const net::Json boletos = LeJson(boleto::DecodificaEscapes(MontaJSONBoletoPlugBoleto(&Titulos, &ObservacaoBanco, *MapaBoleto)));
    auto http = CriaHTTPPlugBoleto();
    Titulos.First();
    std::string sucessos, erros;
    if (boletos.is_array())
        for (const auto& boleto : boletos) {
            if (Titulos.Eof()) break;
            const std::string corpo = "[" + boleto::DecodificaEscapes(net::JsonToString(boleto)) + "]";
            TrataInclusao(http->Post(Config().endereco + "/api/v1/boletos/lote", corpo, "application/json"), Titulos, Log,
                          sucessos, erros);
            Titulos.Next();
        }
    if (!erros.empty()) {
        if (Log) AdicionaLogPlugBoleto(Log, erros, ui::clRed);
        // without a log the person would never hear of a refused slip
        else Mensagem(erros, ui::MsgDlgType::mtError);
    }
    if (!sucessos.empty()) AdicionaLogPlugBoleto(Log, sucessos, ui::clGreen);
}

namespace {

std::string SolicitaImpressao(net::HttpClient& http, const db::DataSet& titulos, const std::vector<std::string>& ids,
                              int& status) {
    IniciaMapasBoleto();
    const auto r = http.Post(Config().endereco + "/api/v1/boletos/impressao/lote",
                             MontaJSONImpressaoPlugBoleto(titulos, ids, *MapaImpressaoBoleto), "application/json");
    status = r.StatusCode;
    return r.Body;
}

std::string BaixaLote(net::HttpClient& http, const std::string& protocolo) {
    return Exige(http.Get(Config().enderecoDownload + "/api/v1/boletos/impressao/lote/" + protocolo), "o download").Body;
}

}  // namespace

void BaixaPDFBoletoPlugBoleto(db::DataSet& Titulos, const std::string& Origem, const std::string& Tela,
                              const std::string& Justificativa) {
    auto http = CriaHTTPPlugBoleto();
    if (Titulos.RecordCount() > 1) Titulos.First();
    for (; !Titulos.Eof(); Titulos.Next()) {
        const db::Field* idCampo = Titulos.FindField("ID_INTEGRACAO_PLUGBOLETO");
        if (!idCampo || idCampo->IsNull()) continue;
        const std::string id = idCampo->AsString();
        const net::Json dados = Situacoes(*http, "IdIntegracao", id);
        if (!dados.is_array() || dados.empty()) continue;
        int status = 0;
        const std::string resposta = SolicitaImpressao(*http, Titulos, {id}, status);
        if (resposta.find("FALHA") != std::string::npos) {
            const net::Json motivo = Situacoes(*http, "idIntegracao", id);
            Mensagem("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.", ui::MsgDlgType::mtWarning);
            Mensagem(motivo.is_array() && !motivo.empty() ? Texto(motivo[0], "motivo") : std::string(), ui::MsgDlgType::mtError);
            throw core::Abort();
        }
        if (status < 200 || status >= 300)
            throw core::Exception("Serviço de registro de boletos: a impressão respondeu " + std::to_string(status));
        const std::string protocolo = Texto(Membro(LeJson(resposta), "_dados"), "protocolo");
        // the service is given time to render
        core::Clock::Sleep(Config().esperaDownloadMs);
        TDadosBoleto dadosBoleto;
        dadosBoleto.sequencialTitulo = Titulos.FindField("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
        const db::Field* valor = Titulos.FindField("VALOR");
        dadosBoleto.valorBoleto = valor && !valor->IsNull() ? valor->AsFloat() : 0;
        dadosBoleto.arquivoBoleto = BaixaLote(*http, protocolo);
        dadosBoleto.nomeArquivo = NomeArquivo(id);
        const bool grava = Tela == "TITULOS_RECEBER" || (Tela == "E-DOC" && BoletoNaoGerado(dadosBoleto.sequencialTitulo));
        if (!grava) continue;
        try {
            GravaBoletoGerado(dadosBoleto, Origem, Justificativa);
        } catch (const core::Exception& e) {
            Mensagem(e.what(), ui::MsgDlgType::mtError);
        }
    }
}

void ImprimeLotePlugBoleto(db::DataSet& Titulos, const std::string& Operacao, ui::RichEdit* Log, const std::string& Pasta) {
    // without a folder the batch goes where temporary files go
    const std::string arquivo = (Pasta.empty() ? os::TempFolder() : Pasta) + "TERVALIAPlugBoleto.pdf";
    auto http = CriaHTTPPlugBoleto();
    Titulos.Close();
    Titulos.Open();
    std::string lista;
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const db::Field* f = Titulos.FindField("ID_INTEGRACAO_PLUGBOLETO");
        if (!f || f->IsNull()) continue;
        lista += (lista.empty() ? "" : ",") + core::text::StringReplaceAll(f->AsString(), "\"", "");
    }
    const net::Json dados = Situacoes(*http, "IdIntegracao", lista);
    if (Log && (!dados.is_array() || dados.empty())) AdicionaLogPlugBoleto(Log, "Não foi possível solicitar os Boletos", ui::clRed);
    std::vector<std::string> ids;
    if (dados.is_array())
        for (const auto& d : dados) ids.push_back(Texto(d, "idintegracao"));
    int status = 0;
    const std::string resposta = SolicitaImpressao(*http, Titulos, ids, status);
    if (status < 200 || status >= 300) {
        Mensagem("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ", ui::MsgDlgType::mtWarning);
        throw core::Abort();
    }
    const std::string protocolo = Texto(Membro(LeJson(resposta), "_dados"), "protocolo");
    core::Clock::Sleep(Config().esperaLoteMs);
    const std::string pdf = BaixaLote(*http, protocolo);
    std::filesystem::remove(arquivo);
    {
        std::ofstream out(arquivo, std::ios::binary);
        out << pdf;
        if (!out) throw core::Exception("Não foi possível gravar " + arquivo);
    }
    if (Operacao == "Print") os::ShellPrint(arquivo);
    else if (Operacao == "Open") os::ShellOpen(arquivo);
}

namespace boleto {

std::string SqlParametrosPlugBoleto(const std::string& criterio) {
    return std::string(
        "SELECT /*PRG# 9070*/ T.*,\n"
        "       ROUND(T.VALOR * NVL(T.DESCONTO, 0) / 100, 2) VALOR_DESCONTO,\n"
        "       LPAD(TRUNC(T.DATA_VENCIMENTO) - TO_DATE('01/01/' || TO_CHAR(T.DATA_VENCIMENTO, 'YYYY'), 'DD/MM/YYYY') + 1, 3, '0')\n"
        "         || SUBSTR(TO_CHAR(T.DATA_VENCIMENTO, 'YYYY'), 4, 1) VENCIMENTO_JULIANO,\n"
        "       ORVEX_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE(T.CODIGO_BANCO, T.CODIGO_CEDENTE || T.DIGITO_CEDENTE) CODIGO_CEDENTE_FORMATADO\n"
        "  FROM (SELECT DISTINCT TR.SEQUENCIAL_TITULO_RECEBER, TR.DATA_EMISSAO, TR.NUMERO_TITULO_BANCO, TR.DESCONTO, TR.DATA_DESCONTO,\n"
        "         TR.MORA_DIARIA, TR.SEQ_CONTA_CORRESPONDENTE, TR.BANCO_CORRESPONDENTE, TR.ID_INTEGRACAO_PLUGBOLETO,\n"
        "         NVL(DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(PE.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA)), TR.NUMERO_TITULO) NUMERO_TITULO,\n"
        "         NVL(DECODE(B.NUMERO_DOCUMENTO_BOLETO, 'P', TO_CHAR(PE.NUMERO_PEDIDO), 'N', TO_CHAR(NS.NOTA_SAIDA)), TR.NUMERO_TITULO) NUMERO_DOCUMENTO,\n"
        "         DECODE(:OPCAO_VALOR, 2, :DATA_BASE, DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO)) DATA_VENCIMENTO,\n"
        "         TO_CHAR(DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', TR.DATA_VENCIMENTO_ORIGINAL, TR.DATA_VENCIMENTO), 'DDMMYY') DATA_VENCIMENTO_HSBC,\n"
        "         NVL(DECODE(:OPCAO_VALOR, 0, TR.VALOR, 1, ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER),\n"
        "             ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE)), 0) VALOR,\n"
        "         TR.CODIGO_EMPRESA_LOCAL EMPRESA_LOCAL, E.CODIGO_EMPRESA, E.CGC CNPJ, E.RAZAO_SOCIAL NOME_EMPRESA, E.EMAIL_FINANCEIRO,\n"
        "         CL.RAZAO_SOCIAL, CL.RAZAO_SOCIAL NOME_CLIENTE, ORVEX.SO_NUMERO(CL.CGC) CNPJ_CLIENTE, CL.TIPO_PESSOA TIPO_INSCRICAO,\n"
        "         CL.CODIGO_CLIENTE, CL.ENDERECO || ' ' || CL.NUMERO || ' - ' || CL.BAIRRO ENDERECO_BAIRRO_CLIENTE,\n"
        "         'CEP: ' || CL.CEP_COBRANCA || ' - ' || CL.CIDADE_COBRANCA CEP_CIDADE_CLIENTE,\n"
        "         CASE WHEN TRIM(CL.ENDERECO_COBRANCA) || TRIM(CL.NUMERO_COBRANCA) IS NOT NULL THEN CL.ENDERECO_COBRANCA || NVL2(CL.NUMERO_COBRANCA, ', ' || CL.NUMERO_COBRANCA, NULL) ELSE CL.ENDERECO || NVL2(CL.NUMERO, ', ' || CL.NUMERO, NULL) END ENDERECO,\n"
        "         CASE WHEN TRIM(CL.ENDERECO_COBRANCA) || TRIM(CL.NUMERO_COBRANCA) IS NOT NULL THEN CL.BAIRRO_COBRANCA ELSE CL.BAIRRO END BAIRRO,\n"
        "         ORVEX.SO_NUMERO(CASE WHEN TRIM(CL.ENDERECO_COBRANCA) || TRIM(CL.NUMERO_COBRANCA) IS NOT NULL THEN CL.CEP_COBRANCA ELSE CL.CEP END) CEP,\n"
        "         CASE WHEN TRIM(CL.ENDERECO_COBRANCA) || TRIM(CL.NUMERO_COBRANCA) IS NOT NULL THEN NVL(CL.CIDADE_COBRANCA, CL.CIDADE) ELSE CL.CIDADE END CIDADE,\n"
        "         CASE WHEN TRIM(CL.ENDERECO_COBRANCA) || TRIM(CL.NUMERO_COBRANCA) IS NOT NULL THEN NVL(CL.UF_COBRANCA, CL.UF) ELSE CL.UF END UF,\n"
        "         CL.CODIGO_CLIENTE || '/' || PE.CODIGO_REPRESENTANTE CODIGO_CLIENTE_REPRESENTANTE,\n"
        "         PE.CODIGO_REPRESENTANTE, NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA,\n"
        "         EC.VALOR_MINIMO_BOLETO, NVL(EC.NAO_EMITE_BOLETO_FATURAMENTO, 0) NAO_EMITE_BOLETO_FATURAMENTO, EC.TAXA_ADICIONAL,\n"
        "         EC.MULTA, EC.ID_ESPECIE_COBRANCA, EC.CODIGO_CARTEIRA CARTEIRA, ' ' INSTRUCAO, ' ' OBSERVACAO_ESPECIE,\n"
        "         NVL(EC.TIPO_IDENTIFICADOR_BOLETO, 4) TIPO_IDENTIFICADOR_BOLETO, NVL(EC.COBRANCA_REGISTRADA, 1) COBRANCA_REGISTRADA,\n"
        "         DECODE(CL.UTILIZA_MORA_DIARIA, 1, CL.PERCENTUAL_MORA_DIARIA, EC.PERCENTUAL_MORA_DIARIA) / 100 MORA,\n"
        "         B.CODIGO_BANCO,\n"
        "         DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, B.LOCAL_PAGAMENTO, BC.LOCAL_PAGAMENTO) LOCAL_PAGAMENTO,\n"
        "         CA.CARTEIRA_IMPRESSAO, CA.ESPECIE_BOLETO, CA.DIAS_PROTESTO, NVL(CA.TIPO_COBRANCA, 0) TIPO_COBRANCA_CARTEIRA,\n"
        "         A.NOME_CONTA NOME_CEDENTE, A.IMPRIME_ENDERECO_CEDENTE, A.USO_BANCO_COBRANCA, A.IMPRIME_DIGITO_VERIFICADOR,\n"
        "         A.NOSSO_NUMERO_REGRA_PADRAO, A.ACEITE_COBRANCA, A.CODIGO_EMPRESA_BANCO, A.IDENTIFICACAO_EMPRESA_COBRANCA,\n"
        "         A.UTILIZA_COBREBEMX, A.LINHA_DIGITAVEL_RECIB_PAGADOR,\n"
        "         A.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT, A.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,\n"
        "         A.DIGITO_CONTA DIGITO_CONTA_CORRENTE_DEFAULT, A.ID_TIPO_CONTA TIPO_CONTA, NVL(A.CIP, '000') CIP,\n"
        "         DECODE(A.IMPRIME_ENDERECO_CEDENTE, 1, A.ENDERECO || ',' || A.NUMERO || ' - ' || A.BAIRRO || ' - ' || A.CIDADE || ' - ' || A.UF\n"
        "           || ' - CEP: ' || A.CEP, DECODE(EA.ENDERECO, NULL, E.ENDERECO || ', ' || E.NUMERO || ' ' || E.BAIRRO, EA.ENDERECO || ', ' || EA.NUMERO || ' ' || EA.BAIRRO)) ENDERECO_CEDENTE,\n"
        "         DECODE(EA.CEP, NULL, E.CEP || ' ' || E.CIDADE || ' ' || E.UF, EA.CEP || ' ' || EA.CIDADE || ' ' || EA.UF) COMPLEMENTO_CEDENTE,\n"
        "         DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.CODIGO_EMPRESA_BANCO, A.CODIGO_EMPRESA_BANCO) CODIGO_CEDENTE,\n"
        "         DECODE(B.TIPO_NUMERACAO_BOLETO, 'B', B.DIGITO_EMPRESA_BANCO, A.DIGITO_EMPRESA_BANCO) DIGITO_CEDENTE,\n"
        "         DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, A.IMPRIME_SACADOR_AVALISTA, CTC.IMPRIME_SACADOR_AVALISTA) IMPRIME_SACADOR_AVALISTA,\n"
        "         DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, A.SACADOR_AVALISTA, CTC.SACADOR_AVALISTA) SACADOR_AVALISTA,\n"
        "         DECODE(TR.SEQ_CONTA_CORRESPONDENTE, NULL, NVL(A.BOLETO_RESPONSABILIDADE, 'B'), CTC.BOLETO_RESPONSABILIDADE) BOLETO_RESPONSABILIDADE,\n"
        "         CT.CODIGO_CONVENIO_PAGAMENTO, NVL(CC.TIPO_IMPRESSAO_PLUGBOLETO, 0) TIPO_IMPRESSAO_PLUGBOLETO,\n"
        "         ICL.COMPLEMENTO, 'Brasil' SACADOENDERECOPAIS,\n"
        "         NVL((SELECT SUM(DECODE(ICB.TIPO_MODIFICACAO, 'S', -1, 1) * TO_NUMBER(NVL(REPLACE(IT.COMPLEMENTO, ' ', ''), '0')))\n"
        "                FROM ORVEX_FIN.INSTRUCAO_TITULO IT, ORVEX_FIN.INSTRUCAO_COBRANCA ICB\n"
        "               WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n"
        "                 AND ICB.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA\n"
        "                 AND ICB.CAMPO_MODIFICACAO = 'A' AND ICB.TIPO_COMPLEMENTO = 'N'\n"
        "                 AND NOT EXISTS (SELECT 1 FROM ORVEX_FIN.INSTRUCAO_BANCO IB WHERE IB.CODIGO_BANCO = TR.CODIGO_BANCO\n"
        "                                 AND IB.CODIGO_INSTRUCAO_COBRANCA = ICB.CODIGO_INSTRUCAO_COBRANCA AND IB.NAO_ENVIAR = 1)), 0) DESCONTO_ABATIMENTO,\n"
        "         DECODE(B.CODIGO_BANCO, 756, '001', ORVEX_FIN.PARCELA(TR.SEQUENCIAL_TITULO_RECEBER)) PARCELA,\n"
        "         ROUND(TR.VALOR * NVL(TR.MULTA, 0) / 100, 2) VALOR_MULTA\n"
        "    FROM ORVEX_FIN.TITULO_RECEBER TR\n"
        "    JOIN ORVEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = TR.CODIGO_CLIENTE\n"
        "    LEFT JOIN ORVEX_FIN.INSTRUCAO_CLIENTE ICL ON ICL.CODIGO_CLIENTE = TR.CODIGO_CLIENTE\n"
        "    JOIN ORVEX_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA\n"
        "                                       AND (:SOMENTE_COBRANCA = 0 OR EC.TIPO = 'CO')\n"
        "    JOIN ORVEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = TR.CODIGO_EMPRESA\n"
        "    LEFT JOIN ORVEX_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO\n"
        "    LEFT JOIN ORVEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE\n"
        "    LEFT JOIN ORVEX_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = TR.SEQUENCIAL_CONTA_CORRENTE\n"
        "    LEFT JOIN ORVEX_FIN.CONTA_CORRENTE A ON A.SEQUENCIAL_CONTA_CORRENTE = NVL(TR.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)\n"
        "    LEFT JOIN ORVEX_FIS.EMPRESA EA ON EA.CODIGO_EMPRESA = A.CODIGO_EMPRESA\n"
        "    LEFT JOIN ORVEX_FIN.CONTA_CORRENTE CTC ON CTC.SEQUENCIAL_CONTA_CORRENTE = TR.SEQ_CONTA_CORRESPONDENTE\n"
        "    LEFT JOIN ORVEX_FIN.BANCO BC ON BC.CODIGO_BANCO = CTC.CODIGO_BANCO\n"
        "    LEFT JOIN ORVEX_FIN.CARTEIRA CA ON CA.CODIGO_BANCO = TR.CODIGO_BANCO AND CA.CODIGO_CARTEIRA = EC.CODIGO_CARTEIRA\n"
        "    LEFT JOIN ORVEX_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = TR.SEQUENCIAL_PEDIDO\n"
        "    LEFT JOIN (SELECT R.SEQUENCIAL_TITULO_RECEBER, N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA\n"
        "                 FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R, ORVEX_MAT.NOTA_SAIDA N\n"
        "                WHERE N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA) NS\n"
        "      ON NS.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER\n")
        + "   WHERE TR.DATA_BAIXA IS NULL AND " + criterio + ") T";
}

}  // namespace boleto
