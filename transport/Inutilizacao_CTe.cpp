#include "transport/Inutilizacao_CTe.h"

#include <string>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/Inutilizacao_eDoc.h"
#include "framework/Consultas.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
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
#include "transport/Inutilizacao_CTe.form.h"

namespace inutilizacao_cte {

struct Estado {
    std::string protocolo;
    std::string retorno;
    // the entity of the company's own carrier, 0 when it has none
    double emitenteDefault = 0;
};

Estado& Modulo() {
    static Estado estado;
    return estado;
}

constexpr const char* kFalhaManager = "Problemas ao inutilizar faixa de numeração!";

// An emitter: an entity whose carrier row issues CT-e.
#define CTE_EMITENTE                                                                                        \
    " EXISTS (SELECT 1 FROM ORVEX_VEN.TRANSPORTADORA T"                                                    \
    "          WHERE T.ID_ENTIDADE = E.ID_ENTIDADE AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1)"
constexpr const char* kPesquisaEmitentes =
    "SELECT E.CODIGO_ENTIDADE \"Emitente\", E.NOME \"Razão Social\", E.ID_ENTIDADE"
    "  FROM ORVEX_VEN.ENTIDADE E WHERE" CTE_EMITENTE " ORDER BY E.NOME";
constexpr const char* kEmitentePorCodigo =
    "SELECT E.ID_ENTIDADE, E.NOME FROM ORVEX_VEN.ENTIDADE E WHERE E.CODIGO_ENTIDADE = :CODIGO AND" CTE_EMITENTE;
// The company's own carrier: the emitter of the company's CNPJ.
constexpr const char* kEmitenteDaEmpresa =
    "SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE FROM ORVEX_VEN.ENTIDADE E, ORVEX_FIS.EMPRESA EM"
    " WHERE EM.CODIGO_EMPRESA = :CODIGO_EMPRESA AND ORVEX.SO_NUMERO(E.CPF_CNPJ) = ORVEX.SO_NUMERO(EM.CGC) AND"
    CTE_EMITENTE;
#undef CTE_EMITENTE

void Erro(const std::string& texto) { ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK); }

using edoc_inutilizacao::Campo;

// The text without its first word and the blank after it.
std::string SemPrimeiraPalavra(const std::string& texto, std::string* palavra = nullptr) {
    const size_t branco = texto.find(' ');
    if (palavra) *palavra = texto.substr(0, branco);
    return branco == std::string::npos ? std::string() : texto.substr(branco + 1);
}

void Abre(db::Query& q) {
    q.Close();
    q.Open();
}

void Prepara(db::Query& q, const std::string& sql) {
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(sql);
}

// The entry's checks, in their order; the first that fails shows its message.
struct CheckEntrada {
    bool (*falha)(const db::DataSet&, const std::string& motivo);
    const char* mensagem;
    ui::MsgDlgType tipo;
};

const CheckEntrada kChecksEntrada[] = {
    {[](const db::DataSet& q, const std::string&) { return Campo(q, "NUMERO_INICIAL").empty(); },
     "O Campo faixa inicial deve ser preenchido!", ui::MsgDlgType::mtError},
    {[](const db::DataSet& q, const std::string&) { return Campo(q, "NUMERO_FINAL").empty(); },
     "O Campo faixa final deve ser preenchido!", ui::MsgDlgType::mtError},
    {[](const db::DataSet& q, const std::string&) { return Campo(q, "SERIE").empty(); },
     "O Campo Série deve ser preenchido!", ui::MsgDlgType::mtError},
    {[](const db::DataSet& q, const std::string&) { return Campo(q, "ID_ENTIDADE_EMIT").empty(); },
     "O Emitente deve ser preenchido!", ui::MsgDlgType::mtError},
    {[](const db::DataSet& q, const std::string&) {
         return q.FieldByName("NUMERO_FINAL").AsFloat() < q.FieldByName("NUMERO_INICIAL").AsFloat();
     },
     "O campo faixa inicial não pode ser maior que o campo faixa final!", ui::MsgDlgType::mtWarning},
    {[](const db::DataSet&, const std::string& motivo) { return core::text::Length(motivo) < 15; },
     "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", ui::MsgDlgType::mtError},
};

}  // namespace inutilizacao_cte

const std::string& UltimoProtocoloInutilizacaoCTe() { return inutilizacao_cte::Modulo().protocolo; }
const std::string& UltimoRetornoInutilizacaoCTe() { return inutilizacao_cte::Modulo().retorno; }

const ui::HandlerTable& TF_Inutilizacao_CTe::Handlers() {
    return forms::Inutilizacao_CTeHandlers<TF_Inutilizacao_CTe>(nullptr);
}

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(ui::Component* owner) : TF_DetailGrid5(owner) {
    forms::LoadInutilizacao_CTe(*this, &Handlers());
    FirstTabField = DBEdit1;
}

void TF_Inutilizacao_CTe::gerenciaChamadaInutilizacao(double, double) {}

void TF_Inutilizacao_CTe::novaLinha() {
    // the row takes what is typed at once; AfterInsert gives it its id
    Q_inutilizacaoCTe->Insert();
}

void TF_Inutilizacao_CTe::FormShow(ui::Component* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    Q_inutilizacaoCTe->Close();
    Q_inutilizacaoCTe->ParamByName("ID_CTE_INUTILIZACAO").SetAsFloat(0);
    Q_inutilizacaoCTe->Open();
    inutilizacao_cte::Abre(*Q_Empresa);
    DBLookupComboBox1->SetKeyValue(RetornaEmpresa());
    novaLinha();
    setarEmitenteDefault();
}

void TF_Inutilizacao_CTe::Q_inutilizacaoCTeAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName("ID_CTE_INUTILIZACAO").SetAsFloat(ProximaSequencia("orvex_fis.sq_cte_inutilizacao"));
}

void TF_Inutilizacao_CTe::Q_inutilizacaoCTeBeforePost(db::DataSet& DataSet) {
    if (inutilizacao_cte::Modulo().emitenteDefault == 0) DataSet.FieldByName("CODIGO_EMPRESA").Clear();
}

void TF_Inutilizacao_CTe::atualizaGrid() {
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->ParamByName("ID_ENTIDADE_EMIT").SetValue(Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT").Value());
    Q_Inutilizacoes->Open();
}

void TF_Inutilizacao_CTe::setarEmitenteDefault() {
    inutilizacao_cte::Estado& estado = inutilizacao_cte::Modulo();
    estado.emitenteDefault = 0;
    db::Query q;
    inutilizacao_cte::Prepara(q, inutilizacao_cte::kEmitenteDaEmpresa);
    q.ParamByName("CODIGO_EMPRESA").SetValue(DBLookupComboBox1->KeyValue());
    q.Open();
    if (q.IsEmpty()) return;
    db::Query& linha = *Q_inutilizacaoCTe;
    if (linha.State() == db::DataSetState::Browse) linha.Edit();
    estado.emitenteDefault = q.FieldByName("ID_ENTIDADE").AsFloat();
    linha.FieldByName("ID_ENTIDADE_EMIT").SetAsFloat(estado.emitenteDefault);
    if (edtEmitente->Value() == 0) edtEmitente->SetValue(q.FieldByName("CODIGO_ENTIDADE").AsFloat());
    edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::DBLookupComboBox1CloseUp(ui::Component*) {
    atualizaGrid();
    setarEmitenteDefault();
}

double TF_Inutilizacao_CTe::emitentePorCodigo(double codigo, std::string& nome) {
    db::Query q;
    inutilizacao_cte::Prepara(q, inutilizacao_cte::kEmitentePorCodigo);
    q.ParamByName("CODIGO").SetAsString(core::Variant(codigo).AsString());
    q.Open();
    nome = q.IsEmpty() ? std::string() : q.FieldByName("NOME").AsString();
    return q.IsEmpty() ? 0 : q.FieldByName("ID_ENTIDADE").AsFloat();
}

void TF_Inutilizacao_CTe::edtEmitenteExit(ui::Component*) {
    if (edtEmitente->Value() != 0) {
        std::string nome;
        const double id = emitentePorCodigo(edtEmitente->Value(), nome);
        lblEmitente->SetCaption(nome);
        db::Query& linha = *Q_inutilizacaoCTe;
        if (linha.State() == db::DataSetState::Browse) linha.Edit();
        if (id == 0) linha.FieldByName("ID_ENTIDADE_EMIT").Clear();
        else linha.FieldByName("ID_ENTIDADE_EMIT").SetAsFloat(id);
        linha.FieldByName("NOME").SetAsString(nome);
    }
    atualizaGrid();
}

void TF_Inutilizacao_CTe::edtEmitenteKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) sbEmitenteClick(sbEmitente);
}

void TF_Inutilizacao_CTe::sbEmitenteClick(ui::Component*) {
    edtEmitente->SetFocus();
    const core::Variant escolhido = F_PesquisaGlobal5->Open(inutilizacao_cte::kPesquisaEmitentes, 3, 2, 3, pgWordSearch, "");
    if (!escolhido.IsNull()) {
        db::Query& linha = *Q_inutilizacaoCTe;
        if (linha.State() == db::DataSetState::Browse) linha.Edit();
        linha.FieldByName("ID_ENTIDADE_EMIT").SetValue(escolhido);
        db::Query q;
    inutilizacao_cte::Prepara(q, "SELECT CODIGO_ENTIDADE FROM ORVEX_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID");
        q.ParamByName("ID").SetValue(escolhido);
        q.Open();
        edtEmitente->SetValue(q.IsEmpty() ? 0 : q.FieldByName("CODIGO_ENTIDADE").AsFloat());
    }
    edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::dbEmitenteExit(ui::Component*) {
    db::Query& linha = *Q_inutilizacaoCTe;
    Q_BuscaEntidade->Close();
    Q_BuscaEntidade->ParamByName("ID_ENTIDADE").SetValue(linha.FieldByName("ID_ENTIDADE_EMIT").Value());
    Q_BuscaEntidade->Open();
    if (linha.State() == db::DataSetState::Browse) linha.Edit();
    linha.FieldByName("NOME").SetAsString(Q_BuscaEntidade->FieldByName("NOME").AsString());
    atualizaGrid();
}

void TF_Inutilizacao_CTe::dbEmitenteKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) sbEmitenteClick(sbEmitente);
}

void TF_Inutilizacao_CTe::B_GravaClick(ui::Component*) {
    ExecutaOnExit();
    if (ui::MessageDlg("Deseja realmente Inutilizar essa faixa de numeração?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    inutiliza();
}

void TF_Inutilizacao_CTe::inutiliza() {
    using namespace inutilizacao_cte;
    db::Query& q = *Q_inutilizacaoCTe;
    const std::string motivo = DBEdit4->Text();
    for (const CheckEntrada& c : kChecksEntrada) {
        if (!c.falha(q, motivo)) continue;
        ui::MessageDlg(c.mensagem, c.tipo, ui::mbOK);
        throw core::Abort();
    }
    try {
        if (q.State() == db::DataSetState::Browse) q.Edit();
        q.FieldByName("CODIGO_EMPRESA").SetValue(DBLookupComboBox1->KeyValue());
        inutilizarFaixa(Campo(q, "NUMERO_INICIAL"), Campo(q, "NUMERO_FINAL"), DBLookupComboBox1->KeyValue().AsFloat(),
                        Campo(q, "SERIE"), motivo);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Problemas ao Inutilizar numeração!") + "\r" + e.what());
    }
}

void TF_Inutilizacao_CTe::inutilizarFaixa(const std::string& numero_inicial, const std::string& numero_final,
                                          double codigo_empresa, const std::string& serie, const std::string& motivo) {
    using namespace inutilizacao_cte;
    try {
        db::Query p;
    inutilizacao_cte::Prepara(p, 
            "SELECT TO_CHAR(SYSDATE, 'YY') ANO, P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA"
            "  FROM ORVEX_NFE.PARAMETROS P, ORVEX_FIS.EMPRESA E"
            " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA");
        p.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigo_empresa);
        p.Open();
        if (p.IsEmpty()) {
            Erro("Parâmetros não cadastrados para empresa " + core::Variant(codigo_empresa).AsString() +
                 "! Por Favor verifique!");
            throw core::Abort();
        }
        Q_BuscaEntidade->Close();
        Q_BuscaEntidade->ParamByName("ID_ENTIDADE").SetValue(Q_inutilizacaoCTe->FieldByName("ID_ENTIDADE_EMIT").Value());
        Q_BuscaEntidade->Open();
        const std::string cnpj = Campo(*Q_BuscaEntidade, "CNPJ");
        net::HttpClient http;
        http.SetTimeout(edoc::tempoLimiteManagerMs());
        http.SetHeader("Accept", "text/html, */*");
        http.SetHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
        // the password travels in this header alone
        http.SetHeader("Cookie", "ManagerAPIWeb=cnpj=" + cnpj + "&grupo=" + Campo(p, "EDOC_GRUPO") + "&usuario=" +
                                     Campo(p, "EDOC_USUARIO") + "&senha=" + Campo(p, "EDOC_SENHA") + ";");
        ServerURL = "http://" + Campo(p, "EDOC_HOST") + ":" + Campo(p, "EDOC_PORTA");
        const std::pair<const char*, std::string> campos[] = {
            {"Ano", std::to_string(p.FieldByName("ANO").AsInteger())},
            {"cnpj", cnpj},
            {"Serie", serie},
            {"CTIni", numero_inicial},
            {"CTFin", numero_final},
            {"Justificativa", motivo},
        };
        // each value encoded once: a typed "&" or "=" stays in its field
        std::string corpo, arquivo;
        for (const auto& [nome, valor] : campos) {
            corpo += std::string(nome) + "=" + edoc::EncodeURLText(valor) + "&";
            arquivo += std::string(nome) + "=" + valor + "\r\n";
        }
        corpo += "arquivo=" + edoc::EncodeURLText(arquivo);
        const net::HttpResponse resposta = http.Request("POST", ServerURL + "/ManagerAPIWeb/cte/inutiliza", corpo,
                                                        "application/x-www-form-urlencoded");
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

void TF_Inutilizacao_CTe::validaException(const std::string& retorno) { edoc_inutilizacao::ValidaResposta(retorno); }

void TF_Inutilizacao_CTe::validaRetornoInutilizacao(const std::string& retorno) {
    using namespace inutilizacao_cte;
    std::string texto = core::text::Trim(retorno);
    for (char& c : texto)
        if (c == '|' || c == ';') c = ' ';
    std::string protocolo;
    const std::string mensagem = SemPrimeiraPalavra(SemPrimeiraPalavra(texto, &protocolo));
    setarProtocolo(protocolo);
    setarRetorno(mensagem);
    db::Query& q = *Q_inutilizacaoCTe;
    const core::Variant emitente = q.FieldByName("ID_ENTIDADE_EMIT").Value();
    if (q.State() == db::DataSetState::Browse) q.Edit();
    q.FieldByName("NUMERO_PROTOCOLO").SetAsString(protocolo);
    try {
        // the range is void at the authority: its row is written now
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception("A faixa " + Campo(q, "NUMERO_INICIAL") + " a " + Campo(q, "NUMERO_FINAL") +
                              " da série " + Campo(q, "SERIE") + " foi inutilizada com o protocolo " + protocolo +
                              " e não foi gravada: " + e.what());
    }
    novaLinha();
    ui::MessageDlg(mensagem, ui::MsgDlgType::mtInformation, ui::mbOK);
    for (const char* campo : {"SERIE", "NUMERO_INICIAL", "NUMERO_FINAL", "MOTIVO"}) q.FieldByName(campo).Clear();
    // the history of the emitter just voided, which the new row no longer names
    Q_Inutilizacoes->Close();
    Q_Inutilizacoes->ParamByName("ID_ENTIDADE_EMIT").SetValue(emitente);
    Q_Inutilizacoes->Open();
}

void TF_Inutilizacao_CTe::setarProtocolo(const std::string& protocolo) { inutilizacao_cte::Modulo().protocolo = protocolo; }

void TF_Inutilizacao_CTe::setarRetorno(const std::string& retorno) { inutilizacao_cte::Modulo().retorno = retorno; }
