#include "fiscal/edoc/Inutilizacao_eDoc.h"

#include <memory>
#include <string>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/Inutilizacao_eDoc.form.h"
#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBControls.h"

namespace edoc_inutilizacao {

struct Estado {
    double notaServico = 0;
    std::string protocolo;
    std::string retorno;
};

Estado& Modulo() {
    static Estado estado;
    return estado;
}

constexpr const char* kFalhaManager = "Problemas ao inutilizar faixa de numeração!";

void Erro(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK); }

std::string Campo(const db::DataSet& q, const char* nome) {
    const db::Field* f = q.FindField(nome);
    return f ? core::text::Trim(f->AsString()) : std::string();
}

// The reply without everything up to and including its second comma.
std::string SemDuasVirgulas(const std::string& retorno) {
    std::string resto = retorno;
    for (int i = 0; i < 2; ++i) {
        const size_t p = resto.find(',');
        if (p == std::string::npos) break;
        resto = resto.substr(p + 1);
    }
    return resto;
}

// The entry's checks, in their order; the first that fails shows its message.
struct CheckEntrada {
    bool (*falha)(const db::DataSet&);
    const char* mensagem;
    ui::MsgDlgType tipo;
};

const CheckEntrada kChecksEntrada[] = {
    {[](const db::DataSet& q) { return Campo(q, "NUMERO_INICIAL").empty(); }, "O Campo faixa inicial deve ser preenchido!",
     ui::MsgDlgType::mtError},
    {[](const db::DataSet& q) { return Campo(q, "NUMERO_FINAL").empty(); }, "O Campo faixa final deve ser preenchido!",
     ui::MsgDlgType::mtError},
    {[](const db::DataSet& q) { return Campo(q, "SERIE").empty(); }, "O Campo Série deve ser preenchido!",
     ui::MsgDlgType::mtError},
    {[](const db::DataSet& q) {
         return q.FieldByName("NUMERO_FINAL").AsFloat() < q.FieldByName("NUMERO_INICIAL").AsFloat();
     },
     "O campo faixa inicial não pode ser maior que o campo faixa final!", ui::MsgDlgType::mtWarning},
    {[](const db::DataSet& q) { return core::text::Length(q.FieldByName("MOTIVO").AsString()) < 15; },
     "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", ui::MsgDlgType::mtError},
};

}  // namespace edoc_inutilizacao

const std::string& UltimoProtocoloInutilizacao() { return edoc_inutilizacao::Modulo().protocolo; }
const std::string& UltimoRetornoInutilizacao() { return edoc_inutilizacao::Modulo().retorno; }

const ui::HandlerTable& TF_Inutilizacao_eDoc::Handlers() {
    return forms::Inutilizacao_eDocHandlers<TF_Inutilizacao_eDoc>(nullptr);
}

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadInutilizacao_eDoc(*this, &Handlers());
    FirstTabField = DBEdit1;
}

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica) {
    edoc_inutilizacao::Modulo().notaServico = pnota_servico_eletronica;
}

void TF_Inutilizacao_eDoc::abrirLista() {
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->ParamByName("CODIGO_EMPRESA").SetValue(RetornaEmpresa());
    Q_Inutilizacoes->ParamByName("NOTA_SERVICO").SetAsFloat(edoc_inutilizacao::Modulo().notaServico);
    Q_Inutilizacoes->Open();
    Q_inutilizacaoEdoc->Close();
    Q_inutilizacaoEdoc->ParamByName("ID_INUTILIZACAO_NFE").SetAsFloat(0);
    Q_inutilizacaoEdoc->Open();
    // the entry takes what is typed at once: its row starts as the window shows
    Q_inutilizacaoEdoc->Insert();
}

void TF_Inutilizacao_eDoc::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    abrirLista();
}

void TF_Inutilizacao_eDoc::Q_inutilizacaoEdocAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_INUTILIZACAO_NFE").SetAsFloat(ProximaSequencia("orvex_mat.sq_inutilizacao_nfe"));
    DataSet.FieldByName("INDICADOR_OPERACAO").SetAsInteger(cmbOperacao->ItemIndex() < 0 ? 1 : cmbOperacao->ItemIndex());
}

void TF_Inutilizacao_eDoc::cmbOperacaoKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) { Key = 0; }
void TF_Inutilizacao_eDoc::cmbOperacaoKeyPress(ui::Component*, ui::Char& Key) { Key = 0; }

void TF_Inutilizacao_eDoc::B_GravaClick(ui::Component*) {
    ExecutaOnExit();
    if (ui::MessageDlg("Deseja realmente Inutilizar essa faixa de numeração?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    inutiliza();
}

void TF_Inutilizacao_eDoc::inutiliza() {
    using namespace edoc_inutilizacao;
    db::Query& q = *Q_inutilizacaoEdoc;
    for (const CheckEntrada& c : kChecksEntrada) {
        if (!c.falha(q)) continue;
        ui::MessageDlg(c.mensagem, c.tipo, ui::mbOK);
        throw core::Abort();
    }
    try {
        if (q.State() == db::DataSetState::Browse) q.Edit();
        q.FieldByName("CODIGO_EMPRESA").SetValue(RetornaEmpresa());
        q.FieldByName("INDICADOR_OPERACAO").SetAsInteger(cmbOperacao->ItemIndex() < 0 ? 1 : cmbOperacao->ItemIndex());
        // an entry the authority already voided (its write failed) is written without asking again
        if (!Campo(q, "NUMERO_PROTOCOLO").empty()) {
            gravarEntrada();
            ui::MessageDlg(Modulo().retorno, ui::MsgDlgType::mtInformation, ui::mbOK);
            abrirLista();
            return;
        }
        solicitarInutilizacao(Campo(q, "NUMERO_INICIAL"), Campo(q, "NUMERO_FINAL"), RetornaEmpresa().AsFloat(),
                              Campo(q, "SERIE"), q.FieldByName("MOTIVO").AsString());
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Problemas ao Inutilizar numeração!") + "\r" + e.what());
    }
}

void TF_Inutilizacao_eDoc::solicitarInutilizacao(const std::string& numero_inicial, const std::string& numero_final,
                                                 double codigo_empresa, const std::string& serie,
                                                 const std::string& justificativa) {
    using namespace edoc_inutilizacao;
    try {
        db::Query p;
        p.SetDatabaseName("Data_Base");
        p.SQL().SetText(
            "SELECT TO_CHAR(SYSDATE, 'YY') ANO, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA,"
            "       ORVEX.SO_NUMERO(E.CGC) CNPJ"
            "  FROM ORVEX_NFE.PARAMETROS P, ORVEX_FIS.EMPRESA E"
            " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA");
        p.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigo_empresa);
        p.Open();
        const std::string grupo = Campo(p, "EDOC_GRUPO"), cnpj = Campo(p, "CNPJ");
        ServerURL = "http://" + Campo(p, "EDOC_HOST") + ":" + Campo(p, "EDOC_PORTA");
        net::HttpClient http;
        http.SetTimeout(edoc::tempoLimiteManagerMs());
        http.SetHeader("Accept", "text/html, */*");
        http.SetHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
        http.SetHeader("Cookie", "ManagerAPIWeb=cnpj=" + cnpj + "&grupo=" + grupo + "&usuario=" + Campo(p, "EDOC_USUARIO") +
                                     "&senha=" + Campo(p, "EDOC_SENHA") + ";");
        const std::pair<const char*, std::string> campos[] = {
            {"Grupo", grupo},          {"CNPJ", cnpj},          {"Ano", Campo(p, "ANO")},
            {"Serie", serie},          {"NFIni", numero_inicial}, {"NFFin", numero_final},
            {"Justificativa", justificativa},
        };
        std::string corpo;
        for (const auto& [nome, valor] : campos)
            corpo += (corpo.empty() ? "" : "&") + std::string(nome) + "=" + edoc::EncodeURLText(valor);
        const std::string caminho =
            Modulo().notaServico != 0 ? "/ManagerAPIWeb/nfse/inutiliza" : "/ManagerAPIWeb/nfe/inutiliza";
        const net::HttpResponse resposta =
            http.Request("POST", ServerURL + caminho, corpo, "application/x-www-form-urlencoded");
        if (!resposta.Ok())
            throw core::Exception("HTTP " + std::to_string(resposta.StatusCode) + " " + resposta.StatusText);
        validaException(resposta.Body);
        validaRetornoInutilizacao(resposta.Body);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        Erro(std::string(kFalhaManager) + "\r" + e.what());
        throw core::Abort();
    }
}

void edoc_inutilizacao::ValidaResposta(const std::string& retorno) {
    const bool homologada = retorno.find("|102|") != std::string::npos;
    const bool excecao = retorno.find("EXCEPTION") != std::string::npos ||
                         core::text::UpperCase(retorno).find("REJEICAO") != std::string::npos;
    if (homologada && !excecao) return;
    throw core::Exception(SemDuasVirgulas(retorno));
}

void TF_Inutilizacao_eDoc::validaException(const std::string& retorno) { edoc_inutilizacao::ValidaResposta(retorno); }

void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const std::string& retorno) {
    std::string texto = core::text::Trim(retorno);
    for (char& c : texto)
        if (c == '|' || c == ';') c = ' ';
    const size_t branco = texto.find(' ');
    const std::string protocolo = texto.substr(0, branco);
    std::string mensagem = branco == std::string::npos ? std::string() : texto.substr(branco + 1);
    if (const size_t virgula = mensagem.find(','); virgula != std::string::npos) mensagem = mensagem.substr(virgula + 1);
    setarProtocolo(protocolo);
    setarRetorno(mensagem);
    Q_inutilizacaoEdoc->FieldByName("NUMERO_PROTOCOLO").SetAsString(protocolo);
    gravarEntrada();
    ui::MessageDlg(mensagem, ui::MsgDlgType::mtInformation, ui::mbOK);
    abrirLista();
}

void TF_Inutilizacao_eDoc::gravarEntrada() {
    db::Query& q = *Q_inutilizacaoEdoc;
    try {
        if (q.State() != db::DataSetState::Browse) q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        // the range is void at the authority already: the entry keeps its protocol so that
        // "&Inutilizar" writes it without asking the server again
        const std::string protocolo = edoc_inutilizacao::Campo(q, "NUMERO_PROTOCOLO");
        if (q.State() == db::DataSetState::Browse) q.Edit();
        edoc_inutilizacao::Erro(std::string(edoc_inutilizacao::kFalhaManager) + "\r" + "A faixa " +
                                edoc_inutilizacao::Campo(q, "NUMERO_INICIAL") + " a " +
                                edoc_inutilizacao::Campo(q, "NUMERO_FINAL") + " da série " +
                                edoc_inutilizacao::Campo(q, "SERIE") + " foi inutilizada com o protocolo " + protocolo +
                                " e não foi gravada: " + e.what());
        throw core::Abort();
    }
}

void TF_Inutilizacao_eDoc::setarProtocolo(const std::string& numero_protocolo) {
    edoc_inutilizacao::Modulo().protocolo = numero_protocolo;
}

void TF_Inutilizacao_eDoc::setarRetorno(const std::string& retorno_edoc) { edoc_inutilizacao::Modulo().retorno = retorno_edoc; }
