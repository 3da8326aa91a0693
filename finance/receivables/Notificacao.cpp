#include "finance/receivables/Notificacao.h"

#include <algorithm>
#include <filesystem>

#include "finance/receivables/Notificacao.form.h"
#include "finance/receivables/RegrasTituloReceber.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

TF_Notify* F_Notify = nullptr;

namespace {

void Aviso(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtWarning, ui::mbOK, &ModuleApplication());
}

// "a; b" and "a" + b: the register's way of adding an address to a recipient's list.
std::string JuntaEmail(const std::string& lista, const std::string& email) {
    return core::text::Trim(lista).empty() ? email : lista + ";" + email;
}

std::vector<std::string> Divide(const std::string& texto, char separador) {
    std::vector<std::string> partes;
    size_t inicio = 0;
    for (size_t i = texto.find(separador); i != std::string::npos; i = texto.find(separador, inicio)) {
        partes.push_back(texto.substr(inicio, i - inicio));
        inicio = i + 1;
    }
    partes.push_back(texto.substr(inicio));
    return partes;
}

}  // namespace

const ui::HandlerTable& TF_Notify::Handlers() {
    return forms::NotificacaoHandlers<TF_Notify>(nullptr);
}

TF_Notify::TF_Notify(ui::Component* owner) : TF_Single_Form5(owner) {
    forms::LoadNotificacao(*this, &Handlers());
    if (!F_Notify) F_Notify = this;
}

TF_Notify::~TF_Notify() {
    if (F_Notify == this) F_Notify = nullptr;
}

void TF_Notify::FormCreate(ui::Component* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    if (!F_PesquisaGlobal) ui::Create<TF_PesquisaGlobal>(&ModuleApplication());
    // The recipients live only in the window; nothing of them reaches the database.
    db::FieldDefs& d = qryDestinatario->GetFieldDefs();
    d.Add("SELECIONADO", db::FieldType::Integer);
    d.Add("ID_ENTIDADE", db::FieldType::Float);
    d.Add("CODIGO_CLIENTE", db::FieldType::String, 20);
    d.Add("RAZAO_SOCIAL", db::FieldType::String, 200);
    d.Add("EMAIL", db::FieldType::String, 2000);
    qryDestinatario->CreateDataSet();
    cdsAnexos->GetFieldDefs().Add("ARQUIVO", db::FieldType::String, 260);
    cdsAnexos->GetFieldDefs().Add("TAMANHO", db::FieldType::String, 30);
    cdsAnexos->CreateDataSet();
}

void TF_Notify::FormShow(ui::Component* Sender) {
    TF_Single_Form5::FormShow(Sender);
    cdsAnexos->EmptyDataSet();
    for (const auto& a : listaAnexos) ListaAnexo(*a);
}

std::string TF_Notify::TipoEmailProcesso(double processo) {
    return processo == 1 ? "FI" : processo == 2 ? "CP" : "";
}

std::string TF_Notify::TipoEmailRegistro(double processo) {
    const std::string tipo = TipoEmailProcesso(processo);
    return tipo.empty() ? "PE" : tipo;
}

void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const std::string& tabela,
                                      const std::vector<TEntidade*>& ListaEntidade, double vCodigoEmpresa,
                                      bool vExibiListaAnexos) {
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->SetVisible(vExibiListaAnexos);
    meMensagens->SetHeight(vExibiListaAnexos ? 248 : 378);
    qryDestinatario->EmptyDataSet();
    qryRemetente->Close();
    qryRemetente->ParamByName("ID_PROCESSO").SetAsFloat(idProcesso);
    qryRemetente->ParamByName("USUARIO").SetAsString(core::text::Trim(RetornaUsuario()));
    qryRemetente->Open();
    cmbRemetente->Items().Clear();
    for (qryRemetente->First(); !qryRemetente->Eof(); qryRemetente->Next())
        cmbRemetente->Items().Add(qryRemetente->FieldByName("REMETENTE_DEFAULT").AsString());
    qryRemetente->First();
    cmbRemetente->SetItemIndex(cmbRemetente->Items().Count() > 0 ? 0 : -1);
    alimentarGridDestinatario(ListaEntidade);
    ListaEntidades = ListaEntidade;
}

void TF_Notify::cmbRemetenteChange(ui::Component*) {
    qryRemetente->First();
    for (int i = 0; i < cmbRemetente->ItemIndex() && !qryRemetente->Eof(); ++i) qryRemetente->Next();
}

std::string TF_Notify::RemetenteEscolhido() const {
    return qryRemetente->Active() && !qryRemetente->IsEmpty() ? qryRemetente->FieldByName("REMETENTE_DEFAULT").AsString()
                                                               : std::string();
}

void TF_Notify::alimentarGridDestinatario(const std::vector<TEntidade*>& lista) {
    const std::string tipo = TipoEmailProcesso(idProcesso);
    db::Query e;
    e.SetDatabaseName("Data_Base");
    e.SQL().SetText(
        "SELECT E.CODIGO_ENTIDADE, E.NOME, EM.EMAIL, NVL(EM.TIPO_MAIL, 'PE') TIPO_MAIL FROM ORVEX_VEN.ENTIDADE E"
        "  LEFT JOIN ORVEX_VEN.ENTIDADE_EMAIL EM ON EM.ID_ENTIDADE = E.ID_ENTIDADE"
        " WHERE E.ID_ENTIDADE = :ID_ENTIDADE ORDER BY EM.ID_ENTIDADE_EMAIL");
    db::MemTable& d = *qryDestinatario;
    for (TEntidade* entidade : lista) {
        e.Close();
        e.ParamByName("ID_ENTIDADE").SetValue(entidade->idEntidade);
        e.Open();
        for (bool primeira = true; !e.Eof(); e.Next(), primeira = false) {
            const bool doTipo = !tipo.empty() && e.FieldByName("TIPO_MAIL").AsString() == tipo;
            if (primeira) {
                d.Append();
                d.FieldByName("SELECIONADO").SetAsInteger(1);
                d.FieldByName("CODIGO_CLIENTE").SetValue(e.FieldByName("CODIGO_ENTIDADE").Value());
                d.FieldByName("RAZAO_SOCIAL").SetValue(e.FieldByName("NOME").Value());
                d.FieldByName("ID_ENTIDADE").SetValue(entidade->idEntidade);
                d.FieldByName("EMAIL").SetAsString(doTipo ? e.FieldByName("EMAIL").AsString() : "");
            } else if (doTipo) {
                d.Edit();
                d.FieldByName("EMAIL").SetAsString(
                    JuntaEmail(d.FieldByName("EMAIL").AsString(), e.FieldByName("EMAIL").AsString()));
            }
            if (d.State() != db::DataSetState::Browse) d.Post();
        }
    }
    d.First();
}

void TF_Notify::btnEmailDestinatarioClick(ui::Component*) {
    db::MemTable& d = *qryDestinatario;
    if (d.IsEmpty()) return;
    if (d.State() != db::DataSetState::Browse) d.Post();
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(
        "SELECT EM.EMAIL \"Email\", DECODE(EM.TIPO_MAIL, 'FI', 'Financeiro', 'FA', 'Faturamento', 'CO', 'Comercial',"
        " 'EX', 'Exportação', 'PE', 'Pessoal', 'CP', 'Compras', 'Transferencia de Arquivos') \"Tipo de Email\""
        "  FROM ORVEX_VEN.ENTIDADE_EMAIL EM WHERE EM.ID_ENTIDADE = :ENTIDADE AND NVL(EM.TIPO_MAIL, ' ') <> :TIPO"
        "   AND UPPER(EM.EMAIL) LIKE :WORDSEARCH");
    pesquisa.ParamByName("ENTIDADE").SetValue(d.FieldByName("ID_ENTIDADE").Value());
    // Any other process offers every kind: no kind equals this text.
    const std::string tipo = TipoEmailProcesso(idProcesso);
    pesquisa.ParamByName("TIPO").SetAsString(tipo.empty() ? "TODOS" : tipo);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant email = F_PesquisaGlobal->Open();
    if (email.IsNull()) return;
    d.Edit();
    d.FieldByName("EMAIL").SetAsString(JuntaEmail(d.FieldByName("EMAIL").AsString(), email.AsString()));
    d.Post();
}

void TF_Notify::btnLocalizarAssuntoClick(ui::Component*) {
    db::Query& pesquisa = *F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL().SetText(
        "SELECT ID_AUTO_TEXTO \"Código\", ASSUNTO \"Assunto\", MENSAGEM \"Mensagem\" FROM ORVEX.AUTO_TEXTO"
        " WHERE ID_PROCESSO_NOTIFICACAO = :PROCESSO AND UPPER(ASSUNTO) LIKE :WORDSEARCH");
    pesquisa.ParamByName("PROCESSO").SetAsFloat(idProcesso);
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant id = F_PesquisaGlobal->Open();
    if (id.IsNull()) return;
    const std::string condicao = "id_processo_notificacao = " + core::text::FloatToStr(idProcesso);
    edtAssunto->SetText(RetornaCampo("orvex.auto_texto", "assunto", "id_auto_texto", condicao, id).AsString());
    const std::string mensagem = RetornaCampo("orvex.auto_texto", "mensagem", "id_auto_texto", condicao, id).AsString();
    for (const std::string& linha : Divide(mensagem, '\n')) meMensagens->AddLine(core::text::TrimRight(linha));
}

void TF_Notify::MarcaLinhas(int (*novo)(int atual)) {
    db::MemTable& d = *qryDestinatario;
    if (d.State() != db::DataSetState::Browse) d.Post();
    for (d.First(); !d.Eof(); d.Next()) {
        d.Edit();
        d.FieldByName("SELECIONADO").SetAsInteger(novo(static_cast<int>(d.FieldByName("SELECIONADO").AsInteger())));
        d.Post();
    }
    d.First();
}

void TF_Notify::b_SelecionarTodosClick(ui::Component*) {
    MarcaLinhas([](int) { return 1; });
}
void TF_Notify::b_DesmarcarTodosClick(ui::Component*) {
    MarcaLinhas([](int) { return 0; });
}
void TF_Notify::b_InverterSelecaoClick(ui::Component*) {
    MarcaLinhas([](int a) { return a == 0 ? 1 : 0; });
}

bool TF_Notify::existeDestinatarioSelecionado() {
    db::MemTable& d = *qryDestinatario;
    bool existe = false;
    for (d.First(); !d.Eof() && !existe; d.Next()) existe = d.FieldByName("SELECIONADO").AsInteger() == 1;
    d.First();
    return existe;
}

void TF_Notify::ListaAnexo(const TAnexo& anexo) {
    cdsAnexos->AppendRecord({anexo.nomeArquivo, anexo.tamanhoArquivo});
}

bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade) {
    const std::string nome = core::text::UpperCase(anexo.nomeArquivo.AsString());
    for (const auto& a : listaAnexos)
        if (core::text::UpperCase(a->nomeArquivo.AsString()) == nome) {
            Aviso("ATENÇÃO: O Arquivo \" " + anexo.nomeArquivo.AsString() + "\" já foi anexado. Por favor verifique.");
            return false;
        }
    auto novo = std::make_unique<TAnexo>(anexo);
    novo->idEntidade = core::Variant(idEntidade);
    listaAnexos.push_back(std::move(novo));
    return true;
}

void TF_Notify::removerAnexo(const std::string& arquivo) {
    std::erase_if(listaAnexos, [&arquivo](const auto& a) { return a->nomeArquivo.AsString() == arquivo; });
}

void TF_Notify::btnAnexarArquivoClick(ui::Component*) {
    if (!opdCaminhoDocumento->Execute()) return;
    const std::string caminho = opdCaminhoDocumento->FileName();
    if (!std::filesystem::exists(caminho)) return;
    TAnexo anexo;
    anexo.nomeArquivo = core::Variant(std::filesystem::path(caminho).filename().string());
    anexo.caminhoArquivo = core::Variant(caminho);
    anexo.tamanhoArquivo = core::Variant(getTamanhoArquivoFormatado(caminho));
    if (adicionarAnexo(anexo, 0)) ListaAnexo(anexo);
}

void TF_Notify::btnRemoverAnexoClick(ui::Component*) {
    if (cdsAnexos->IsEmpty()) return;
    removerAnexo(cdsAnexos->FieldByName("ARQUIVO").AsString());
    cdsAnexos->Delete();
}

void TF_Notify::lvAnexosDblClick(ui::Component*) {
    if (cdsAnexos->IsEmpty()) return;
    const std::string nome = cdsAnexos->FieldByName("ARQUIVO").AsString();
    for (const auto& a : listaAnexos)
        if (a->nomeArquivo.AsString() == nome) os::ShellOpen(core::text::Trim(a->caminhoArquivo.AsString()));
}

void TF_Notify::alimentarListaNotificacoes() {
    db::MemTable& d = *qryDestinatario;
    for (d.First(); !d.Eof(); d.Next()) {
        if (d.FieldByName("SELECIONADO").AsInteger() != 1) continue;
        auto n = std::make_unique<TNotificacoes>();
        n->assunto = core::Variant(edtAssunto->Text());
        n->mensagem = core::Variant(meMensagens->Text());
        n->remetente = core::Variant(RemetenteEscolhido());
        n->destinatario = d.FieldByName("EMAIL").Value();
        n->tabela = core::Variant(vTabela);
        n->chave = d.FieldByName("ID_ENTIDADE").Value();
        n->nome = d.FieldByName("RAZAO_SOCIAL").Value();
        n->idProcesso = core::Variant(idProcesso);
        n->codigoEmpresa = core::Variant(codigoEmpresa);
        for (const auto& a : listaAnexos) n->ListaAnexos.push_back(std::make_unique<TAnexo>(*a));
        const double id = d.FieldByName("ID_ENTIDADE").AsFloat();
        for (TEntidade* e : ListaEntidades)
            if (!e->idEntidade.IsNull() && e->idEntidade.AsFloat() == id) {
                n->Entidade.idEntidade = e->idEntidade;
                for (const auto& t : e->ListaTags) n->Entidade.adicionarTag(t->variavel, t->valor);
            }
        listaNotificacoes.push_back(std::move(n));
    }
    d.First();
}

bool TF_Notify::validarEmail(const std::string& email) { return receber::EmailValido(email); }

bool TF_Notify::validarListaDeEmail(const std::vector<std::unique_ptr<TNotificacoes>>& lista) {
    for (const auto& n : lista) {
        const std::string quem = n->chave.AsString() + " - " + n->nome.AsString() + "!";
        const std::pair<const core::Variant*, const char*> obrigatorios[] = {
            {&n->mensagem, "É Necessário Informar uma Mensagem para a Entidade: "},
            {&n->remetente, "É Necessário Informar o Remetente para a Entidade: "},
            {&n->assunto, "É Necessário Informar o Assunto para a Entidade: "},
            {&n->destinatario, "É Necessário informar o Email para a Entidade: "}};
        for (const auto& [valor, texto] : obrigatorios)
            if (core::text::Trim(valor->AsString()).empty()) {
                Aviso(texto + quem);
                return false;
            }
        // Blanks around an address are the typing's; a blank inside one is refused.
        for (const std::string& email : Divide(n->destinatario.AsString(), ';'))
            if (!validarEmail(core::text::Trim(email))) {
                Aviso("Email Inválido para a Entidade: " + quem);
                return false;
            }
    }
    return true;
}

void TF_Notify::gravarEmailsEntidade(const std::vector<std::unique_ptr<TNotificacoes>>& lista) {
    const std::string tipo = TipoEmailRegistro(idProcesso);
    for (const auto& n : lista) {
        std::string emails = core::text::Trim(n->destinatario.AsString()) + ";";
        for (size_t p; (p = emails.find("\r\n")) != std::string::npos;) emails.erase(p, 2);
        for (const std::string& parte : Divide(emails, ';')) {
            const std::string email = core::text::LowerCase(core::text::Trim(parte));
            if (email.empty()) continue;
            try {
                // The same three binds serve the look-up and the insert.
                const auto prepara = [&](db::Query& q, const char* sql) {
                    q.SetDatabaseName("Data_Base");
                    q.SQL().SetText(sql);
                    q.ParamByName("ID_ENTIDADE").SetValue(n->chave);
                    q.ParamByName("TIPO_MAIL").SetAsString(tipo);
                    q.ParamByName("EMAIL").SetAsString(email);
                };
                db::Query q;
                prepara(q, "SELECT 1 FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID_ENTIDADE"
                           " AND TIPO_MAIL = :TIPO_MAIL AND LOWER(EMAIL) = LOWER(:EMAIL)");
                q.Open();
                if (!q.IsEmpty()) continue;
                db::Database& banco = q.GetDatabase();
                const bool propria = !banco.InTransaction();
                if (propria) banco.StartTransaction();
                try {
                    db::Query i;
                    prepara(i, "INSERT INTO ORVEX_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
                               " VALUES (ORVEX_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ID_ENTIDADE, :TIPO_MAIL, :EMAIL)");
                    i.ExecSQL();
                    if (propria) banco.Commit();
                } catch (...) {
                    if (propria && banco.InTransaction()) banco.Rollback();
                    throw;
                }
            } catch (const std::exception&) {
                // An address that could not be registered still gets its notification.
            }
        }
    }
}

void TF_Notify::btnEnviarClick(ui::Component*) {
    if (ui::MessageDlg("Deseja Enviar as Notificações?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo,
                       &ModuleApplication()) != ui::mrYes)
        return;
    if (qryDestinatario->State() != db::DataSetState::Browse) qryDestinatario->Post();
    if (!existeDestinatarioSelecionado()) {
        Aviso("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
        return;
    }
    try {
        listaNotificacoes.clear();
        alimentarListaNotificacoes();
        // A refused list keeps the window with what was typed.
        if (!validarListaDeEmail(listaNotificacoes)) {
            listaNotificacoes.clear();
            return;
        }
        gravarEmailsEntidade(listaNotificacoes);
        std::vector<TNotificacoes*> envio;
        for (const auto& n : listaNotificacoes) envio.push_back(n.get());
        if (notificar(envio)) Aviso("Notificações Geradas com Sucesso!");
        listaNotificacoes.clear();
        B_Sair->Click();
    } catch (const core::Abort&) {
        listaNotificacoes.clear();
        throw;
    } catch (const std::exception& e) {
        listaNotificacoes.clear();
        Aviso(std::string("Erro: ") + e.what());
    }
}
