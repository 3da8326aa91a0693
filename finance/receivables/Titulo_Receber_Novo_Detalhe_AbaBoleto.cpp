// The "Boleto" tab of the title detail: the title's slips, newest first, and when a slip may be
// viewed or made.
#include <fstream>

#include "finance/receivables/Notificacao.h"
#include "finance/receivables/Notify.h"
#include "finance/receivables/ServicosBoleto.h"
#include "finance/receivables/Titulo_Receber_Novo_Detalhe.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

namespace {

void Informa(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtInformation, ui::mbOK, &ModuleApplication());
}

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::ReabreBoletos() {
    qryTituloReceberBoleto->Close();
    qryTituloReceberBoleto->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(MainTable->FieldByName("CHAVE").Value());
    qryTituloReceberBoleto->Open();
}

bool TF_Titulo_Receber_Novo_Detalhe::BotoesBoletoLiberados() {
    const db::DataSet& t = *MainTable;
    if (!t.FieldByName("ID_ESPECIE_COBRANCA").IsNull() && t.FieldByName("SEQUENCIAL_NOTA_SAIDA").IsNull() &&
        RetornaConfig("CALCULO_FATURAMENTO").AsString() == "METODO_A")
        return true;
    if (RetornaCampo("ORVEX_FIN.ESPECIE_COBRANCA", "TIPO", "ID_ESPECIE_COBRANCA", "",
                     t.FieldByName("ID_ESPECIE_COBRANCA").Value())
            .AsString() == "CO")
        return true;
    return t.FieldByName("ORIGEM").AsString() == "F";
}

void TF_Titulo_Receber_Novo_Detalhe::AtualizaAbaBoleto() {
    if (PageControl1->ActivePage() == tsBoleto) {
        ReabreBoletos();
        const bool liberados = BotoesBoletoLiberados();
        btnVisualizaBoleto->SetEnabled(liberados);
        btnEnvia->SetEnabled(liberados);
        btnNovoBoleto->SetEnabled(liberados);
        btnComplementar->SetEnabled(liberados);
        btnSubstituirBoleto->SetEnabled(liberados);
    }
    VerificaAutorizacaoSupplier();
}

void TF_Titulo_Receber_Novo_Detalhe::VerificaAutorizacaoSupplier() {
    if (MainTable->FieldByName("SUPPLIER_CODIGO_AUTORIZACAO").IsNull()) return;
    HabilitaControles(pnlBoletoBotao, false);
    btnVisualizaBoleto->SetEnabled(true);
    btnEnvia->SetEnabled(true);
}

void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double titulo) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT NF.SITUACAO, NF.NUMERO_DOCUMENTO FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R, ORVEX_MAT.NOTA_SAIDA NS,"
        " ORVEX_NFE.NOTA_FISCAL NF WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO"
        " AND NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND NF.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA");
    q.ParamByName("TITULO").SetAsFloat(titulo);
    q.Open();
    if (q.IsEmpty() || q.FieldByName("SITUACAO").AsString() == "A") return;
    ui::MessageDlg("Só é possível visualizar o boleto se a Nota Fiscal " + q.FieldByName("NUMERO_DOCUMENTO").AsString() +
                       " estiver Autorizada! Por favor, verifique!",
                   ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}

bool TF_Titulo_Receber_Novo_Detalhe::SemBoletoOfereceGerar() {
    ReabreBoletos();
    if (!qryTituloReceberBoleto->IsEmpty()) return false;
    if (ui::MessageDlg("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?", ui::MsgDlgType::mtWarning, ui::mbYes | ui::mbNo,
                       &ModuleApplication()) == ui::mrYes)
        btnNovoBoletoClick(btnNovoBoleto);
    return true;
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(ui::Component*) {
    if (!btnVisualizaBoleto->Enabled() || SemBoletoOfereceGerar()) return;
    const double titulo = MainTable->FieldByName("CHAVE").AsFloat();
    VerificaSituacaoNota(titulo);
    if (ServicosDeBoleto().visualizaBoleto)
        ServicosDeBoleto().visualizaBoleto(this, titulo, MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
}

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(ui::Component*) {
    if (MainTable->State() == db::DataSetState::Edit || MainTable->State() == db::DataSetState::Insert) {
        Grava();
        EditaTitulo();
    }
    const db::DataSet& t = *MainTable;
    const double titulo = t.FieldByName("CHAVE").AsFloat();
    VerificaSituacaoNota(titulo);
    if (!Q_Baixa->IsEmpty()) {
        Informa("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
                "Complementar!");
        return;
    }
    Q_InstrucaoValor->Close();
    Q_InstrucaoValor->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(titulo);
    Q_InstrucaoValor->Open();
    if (!Q_InstrucaoValor->IsEmpty()) {
        Informa("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção "
                "Substituir ou Complementar!");
        return;
    }
    if (!btnNovoBoleto->Enabled() || !ServicosDeBoleto().novoBoleto) return;
    const core::Variant correspondente = t.FieldByName("SEQ_CONTA_CORRESPONDENTE").Value();
    const double conta = (correspondente.IsNull() ? t.FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value() : correspondente).AsFloat();
    if (!BoletoHomologado(t.FieldByName("NUMERO_CONTA").AsString(), static_cast<double>(static_cast<long long>(conta)),
                          t.FieldByName("ID_ESPECIE_COBRANCA").AsFloat()))
        return;
    const bool semDataBase =
        RetornaCampo("ORVEX_VEN.PARAMETROS", "DESCONTO_ABATIMENTO_BOLETO", "CODIGO_EMPRESA", "", t.FieldByName("CODIGO_EMPRESA").Value())
            .AsString() == "1";
    if (ServicosDeBoleto().novoBoleto(this, titulo, semDataBase)) ReabreBoletos();
}

void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick(ui::Component*) {
    if (!btnEnvia->Enabled() || SemBoletoOfereceGerar()) return;
    if (ui::MessageDlg("Deseja Gerar Notificação para o Título Selecionado?", ui::MsgDlgType::mtConfirmation,
                       ui::mbYes | ui::mbNo, &ModuleApplication()) != ui::mrYes)
        return;
    db::Query& b = *qryTituloReceberBoleto;
    b.First();
    const std::string nome = core::text::Trim(b.FieldByName("NOME_ARQUIVO").AsString());
    const std::string caminho = os::TempFolder() + nome;
    {
        const core::Blob pdf = b.FieldByName("BOLETO_IMPRESSO").AsVariant().AsBlob();
        std::ofstream(caminho, std::ios::binary).write(reinterpret_cast<const char*>(pdf.data()),
                                                       static_cast<std::streamsize>(pdf.size()));
    }
    const db::DataSet& t = *MainTable;
    ui::Owned<TF_Notify> notificacao(ui::Create<TF_Notify>(this));
    TEntidade entidade;
    entidade.idEntidade = core::Variant(t.FieldByName("ID_ENTIDADE_CLIENTE").AsString());  // the client's entity
    const auto tag = [&](const char* marcador, const core::Variant& valor) {
        entidade.adicionarTag(core::Variant(std::string(marcador)), valor);
    };
    for (const char* campo : {"EMPRESA_CNPJ", "EMPRESA_RAZAO_SOCIAL", "EMPRESA_ENDERECO", "EMPRESA_CEP", "EMPRESA_UF",
                              "EMPRESA_CIDADE"})
        tag(("<" + std::string(campo) + ">").c_str(), t.FieldByName(campo).Value());
    tag("<LISTA_ANEXO>", core::Variant(nome));
    tag("<CLIENTE_CNPJ>", t.FieldByName("CLIENTE_CNPJ").Value());
    tag("<CLIENTE_RAZAO_SOCIAL>", t.FieldByName("RAZAO_SOCIAL_CLIENTE").Value());
    for (const char* vazio : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>",
                              "<CLIENTE_TOTAL_VENCER>", "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>",
                              "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>", "<DATA_REMESSA>",
                              "<CONTA_REMESSA>", "<AGENCIA_REMESSA>", "<CLIENTE_TITULOS_VENCIMENTO_DIA>"})
        tag(vazio, core::Variant(std::string()));
    tag("<RAZAO_SOCIAL_REPRESENTANTE>", t.FieldByName("RAZAO_SOCIAL_REPRESENTANTE").Value());
    tag("<TITULO_NUMERO_NOTA>", t.FieldByName("NOTA_SAIDA").Value());
    tag("<TITULO_DATA_VENCIMENTO>", core::Variant(t.FieldByName("DATA_VENCIMENTO").AsString()));
    notificacao->gerenciarNotificacoes(1, "ORVEX_VEN.ENTIDADE", {&entidade}, t.FieldByName("CODIGO_EMPRESA").AsFloat(), true);
    TAnexo anexo;
    anexo.caminhoArquivo = core::Variant(caminho);
    anexo.nomeArquivo = core::Variant(nome);
    anexo.tamanhoArquivo = core::Variant(getTamanhoArquivoFormatado(caminho));
    notificacao->adicionarAnexo(anexo, 0);
    const core::Variant parametroEmail =
        RetornaCampo("ORVEX_FIN.PARAMETROS", "ENVIAR_EMAIL_BOLETO", "CODIGO_EMPRESA", "", t.FieldByName("CODIGO_EMPRESA").Value());
    if (parametroEmail.AsString() == "1") {
        const core::Variant texto =
            RetornaCampo("ORVEX_FIN.PARAMETROS", "ID_AUTO_TEXTO", "CODIGO_EMPRESA", "", t.FieldByName("CODIGO_EMPRESA").Value());
        const std::string condicao = "id_processo_notificacao = 1";
        notificacao->edtAssunto->SetText(RetornaCampo("orvex.auto_texto", "assunto", "id_auto_texto", condicao, texto).AsString());
        notificacao->meMensagens->Lines().Add(
            RetornaCampo("orvex.auto_texto", "mensagem", "id_auto_texto", condicao, texto).AsString());
    }
    notificacao->ShowModal();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(ui::Component*) {
    if (!btnVisualizaBoletoSerasa->Enabled() || !ServicosDeBoleto().boletoPefin) return;
    db::Query& s = *Q_BoletoSerasa;
    if (s.FieldByName("DATA_FECHAMENTO").IsNull() && s.FieldByName("USUARIO_FECHAMENTO").IsNull()) {
        ui::MessageDlg("Atenção! Não é possivel visualizar o boleto pois a remessa " + s.FieldByName("NUMERO_REMESSA").AsString() +
                           " ainda não foi fechada. Por favor, verifique!",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    }
    const core::Variant item = s.FieldByName("ID_SERASA_PEFIN_ITEM").Value();
    const core::DateTime dataBase = s.FieldByName("DATA_BASE").AsDateTime();
    db::Database& banco = s.GetDatabase();
    if (!banco.InTransaction()) banco.StartTransaction();
    db::Query bloco;
    bloco.SetDatabaseName("Data_Base");
    bloco.SQL().SetText(
        "declare sequencial_titulo_gerado float; begin sequencial_titulo_gerado :="
        " orvex_fin.pkg_serasa_pefin_item.gera_boleto_pefin(:p_id_serasa_pefin_item); commit; end;");
    bloco.ParamByName("p_id_serasa_pefin_item").SetValue(item);
    try {
        bloco.ExecSQL();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
    s.Close();
    s.Open();
    s.Locate("ID_SERASA_PEFIN_ITEM", item);
    const core::Variant gerado = s.FieldByName("SEQUENCIAL_TITULO_GERADO").Value();
    LimpaClausulaIn(10);
    InsereClausulaIn(10, gerado);
    // The temporary title goes also when the slip could not be made.
    try {
        ServicosDeBoleto().boletoPefin(this, item.AsFloat(), MainTable->FieldByName("CODIGO_EMPRESA").AsFloat(), dataBase);
    } catch (...) {
        DescartaTituloPefin(item, gerado);
        throw;
    }
    DescartaTituloPefin(item, gerado);
}

void TF_Titulo_Receber_Novo_Detalhe::DescartaTituloPefin(const core::Variant& item, const core::Variant& titulo) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    db::Database& banco = q.GetDatabase();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        q.SQL().SetText("delete from orvex_fin.titulo_receber where sequencial_titulo_receber = :titulo");
        q.ParamByName("titulo").SetValue(titulo);
        q.ExecSQL();
        q.SQL().SetText("update orvex_fin.serasa_pefin_item set sequencial_titulo_gerado = null"
                        " where id_serasa_pefin_item = :item");
        q.ParamByName("item").SetValue(item);
        q.ExecSQL();
        Q_BoletoSerasa->ApplyUpdates();
        banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        Q_BoletoSerasa->CancelUpdates();
        throw;
    }
    Q_BoletoSerasa->CommitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick(ui::Component*) { BoletoDerivado(false); }

void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(ui::Component*) { BoletoDerivado(true); }

void TF_Titulo_Receber_Novo_Detalhe::BoletoDerivado(bool substituto) {
    ReabreBoletos();
    if (qryTituloReceberBoleto->IsEmpty()) {
        Informa("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!");
        return;
    }
    const double titulo = MainTable->FieldByName("CHAVE").AsFloat();
    VerificaSituacaoNota(titulo);
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT 1 FROM ORVEX_FIN.ITEM_CONVERSAO_RECEBER C WHERE C.SEQUENCIAL_TITULO_DESTINO = :T AND C.ORIGEM = 'B'");
    q.ParamByName("T").SetAsFloat(titulo);
    q.Open();
    if (!q.IsEmpty()) {
        ui::MessageDlg(std::string("Não é permitido gerar um Boleto ") + (substituto ? "Substituto" : "Complementar") +
                           " de um Título que foi originado de um Boleto Substituto ou Complementar! ",
                       ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
        throw core::Abort();
    }
    q.Close();
    q.SQL().SetText("SELECT ORVEX_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(:T) FROM DUAL");
    q.Open();
    const int64_t retirada = q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger();
    const bool pago = !Q_Baixa->IsEmpty();
    if (!substituto && !pago) {
        Informa("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!");
        return;
    }
    if (substituto && pago) {
        Informa("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção "
                "Complementar!");
        return;
    }
    const double atualizado = MainTable->FieldByName("VALOR_ATUALIZADO").AsFloat();
    const std::string instrucao =
        RetornaCampo("ORVEX_VEN.PARAMETROS", "CODIGO_INSTRUCAO_CANCELAMENTO", "CODIGO_EMPRESA", "",
                     MainTable->FieldByName("CODIGO_EMPRESA").Value())
            .AsString();
    if (retirada == 1 && atualizado > 0) {
        auto refresca = [this, titulo] {
            if (MainTable->State() != db::DataSetState::Edit && MainTable->State() != db::DataSetState::Insert) MainTable->Edit();
            db::Query aberto;
            aberto.SetDatabaseName("Data_Base");
            aberto.SQL().SetText("SELECT ORVEX_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(:T) FROM DUAL");
            aberto.ParamByName("T").SetAsFloat(titulo);
            aberto.Open();
            MainTable->FieldByName("VALOR_ABERTO").SetValue(aberto.Fields(0).Value());
            FormShow(this);
        };
        try {
            if (ServicosDeBoleto().boletoComplementar)
                ServicosDeBoleto().boletoComplementar(
                    this, titulo, substituto ? "S" : "C",
                    {plano_contas_unificado, [this](double codigo) { verifica_conta_contabil(codigo); }});
        } catch (...) {
            if (substituto) refresca();
            throw;
        }
        refresca();
        return;
    }
    if (!substituto)
        Informa("Operação não permitida! O título não possui a instrução (" + instrucao +
                ") de retirada do banco, ou já está baixado. Por favor verifique!");
    else if (retirada != 0 && atualizado == 0)
        Informa("Operação não permitida porque o título já foi baixado. Por favor verifique!");
    else if (retirada == 0)
        Informa("Operação não permitida! O título não possui a instrução (" + instrucao +
                ") de retirada do banco. Por favor verifique!");
}
