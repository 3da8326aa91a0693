// Service invoices (NFS-e) of the manager window: the tab, the RPS text of the general and the
// municipal layout, the batch send with its key dialog and resolve, resolve and discard, the
// consultations by handle, integration id and RPS, and the e-mail of authorised notes.
#include <string>
#include <vector>

#include "fiscal/edoc/ClienteManager.h"
#include "fiscal/edoc/NFeTx2.h"
#include "fiscal/edoc/TX2.h"
#include "fiscal/edoc/eDoc.h"
#include "fiscal/edoc/eDocSetaChaveNFSe.h"
#include "framework/Funcoes.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Timer.h"

namespace edoc_nfse {

constexpr int kChaveSelecao = 1;
constexpr const char* kCidadeMunicipal = "VORANDEL";
constexpr const char* kCaminho = "/ManagerAPIWeb/nfse/";
constexpr const char* kCamposConsulta =
    "Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc";

std::string Maiusculas(const std::string& t) { return core::text::UpperCase(t); }

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// The id as the filters write it: an integer value without decimals.
std::string TextoId(double id) { return core::text::FormatFloat("0.##########", id); }

std::vector<std::string> LinhasResposta(const std::string& texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fim = texto.find('\n', inicio);
        std::string linha = texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        linhas.push_back(linha);
        if (fim == std::string::npos) break;
        inicio = fim + 1;
    }
    return linhas;
}

// The text between the marker and the next ")".
std::string Entre(const std::string& texto, const std::string& marca) {
    const size_t p = texto.find(marca);
    if (p == std::string::npos) return {};
    const size_t inicio = p + marca.size();
    const size_t fim = texto.find(')', inicio);
    return core::text::Trim(texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio));
}

std::string Campo(const db::DataSet& q, const char* nome) {
    const db::Field* f = q.FindField(nome);
    return f ? f->AsString() : std::string();
}

// The billing addresses ("FA") of an entity, in the order they were registered.
std::vector<std::string> EmailsEntidade(double idEntidade) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT EMAIL FROM ORVEX_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA'"
        " ORDER BY ID_ENTIDADE_EMAIL");
    q.ParamByName("ID_ENTIDADE").SetAsFloat(idEntidade);
    q.Open();
    std::vector<std::string> emails;
    for (q.First(); !q.Eof(); q.Next())
        if (!core::text::Trim(q.Fields(0).AsString()).empty()) emails.push_back(core::text::Trim(q.Fields(0).AsString()));
    return emails;
}

// What the NF-e text builder reads of the window, for the NFS-e e-mail lines and the stored text.
class JanelaNFSe : public edoc::JanelaTX2NFe {
public:
    explicit JanelaNFSe(TF_eDoc& janela) : janela_(janela) {}
    bool impressoraPadraoEscolhida() const override { return janela_.ComboBoxImpressoras->ItemIndex() <= 0; }
    edoc::PreferenciaImpressaoEDoc preferenciaImpressao() const override {
        return janela_.preferenciaImpressaoEdoc();
    }
    int codigoEmpresa() const override {
        db::Query& p = *janela_.Q_Parametros;
        return p.Active() && !p.IsEmpty() ? static_cast<int>(p.FieldByName("CODIGO_EMPRESA").AsInteger()) : 0;
    }
    std::string versaoXml() const override { return {}; }
    int identificacaoAmbienteNFe() const override {
        db::Query& p = *janela_.Q_Parametros;
        return p.Active() && !p.IsEmpty() ? static_cast<int>(p.FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger()) : 2;
    }
    void log(const std::string& texto, TCorLogEDoc cor) override { janela_.exibirLog(texto, cor); }

private:
    TF_eDoc& janela_;
};

// The body remarks of the outgoing invoice of a note.
std::string ObservacoesCorpo(int idNota) {
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT N.OBSERVACOES_CORPO FROM ORVEX_MAT.NOTA_SAIDA N, ORVEX_NFE.NOTA_FISCAL NF"
        " WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND N.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA");
    q.ParamByName("ID_NOTA_FISCAL").SetAsInteger(idNota);
    q.Open();
    return q.IsEmpty() ? std::string() : q.Fields(0).AsString();
}

// Rows of a query of the window for one note.
void AbreNota(db::Query& q, int idNota) {
    q.Close();
    q.ParamByName("ID_NOTA_FISCAL").SetAsInteger(idNota);
    q.Open();
}

// The print data text of the RPS: a single blank for a note without titles.
std::string DadosImpressao(db::Query& q, int idNota) {
    AbreNota(q, idNota);
    if (q.IsEmpty() || q.FieldByName("QUANTIDADE").AsInteger() == 0) return " ";
    const bool umTitulo = q.FieldByName("QUANTIDADE").AsInteger() == 1;
    return "NumeroFatura=" + Campo(q, "NUMERO_FATURA") + "|ValorTotalLiquido=" + Campo(q, "VALOR_TOTAL") +
           "|DataVencimentoFatura=" + (umTitulo ? Campo(q, "DATA_VENCIMENTO") : std::string("Parcelado")) +
           "|PrestacaoServ=xxxxx|ValorExtenso=" + core::text::Trim(Campo(q, "VALOR_EXTENSO")) +
           "|EndCobranca=" + Campo(q, "ENDERECO_COBRANCA");
}

std::string ValorTX2(const std::string& valor) { return core::text::Trim(JuntaLinhas(valor)); }

// The municipal layout's instalments (more than one title) and service lines.
void FaturasEServicos(TF_eDoc& janela, std::vector<std::string>& lista, int idNota) {
    db::Query& faturas = *janela.Q_FaturaNFSe;
    AbreNota(faturas, idNota);
    if (!faturas.IsEmpty() && faturas.FieldByName("CONT").AsInteger() > 1)
        for (faturas.First(); !faturas.Eof(); faturas.Next()) {
            lista.push_back("INCLUIRFATURA");
            lista.push_back("NumFatura=" + Campo(faturas, "NUMERO_TITULO"));
            lista.push_back("VencimentoFatura=" + Campo(faturas, "DATA_VENCIMENTO"));
            lista.push_back("ValorFatura=" + Campo(faturas, "VALOR"));
            lista.push_back("SALVARFATURA");
        }
    db::Query& itens = *janela.Q_ItensNFSeVorandel;
    AbreNota(itens, idNota);
    for (itens.First(); !itens.Eof(); itens.Next()) {
        lista.push_back("INCLUIRSERVICO");
        edoc::gerarTX2Registro(lista, itens);
        lista.push_back("SALVARSERVICO");
    }
}

}  // namespace edoc_nfse

// ---- the tab

void TF_eDoc::gerenciarNFSe(int chave) {
    esconderAbas();
    btnExportaRomaneioExcel->SetVisible(false);
    btnComprovante->SetVisible(false);
    TabSheetNFSe->SetTabVisible(true);
    PageControl1->SetActivePage(TabSheetNFSe);
    Q_NFSe->Close();
    Q_NFSe->ParamByName("ID_NOTA_FISCAL").SetAsInteger(chave);
    Q_NFSe->Open();
    Panel4->SetVisible(true);
    if (Q_NFSe->IsEmpty()) {
        ui::MessageDlg("Nenhum documento eletrônico (Próprio) a ser gerenciado", ui::MsgDlgType::mtWarning, ui::mbOK);
        return;
    }
    const double empresa = Q_NFSe->FieldByName("CODIGO_EMPRESA").AsFloat();
    abrirParametros(empresa);
    setarParametrosEDoc(core::Variant());
    VerificaVencimentoCertificado("nfse");
    carregarMotivosContingencia(Q_Parametros->IsEmpty() ? std::string()
                                                        : Q_Parametros->FieldByName("EDOC_MOTIVOS_CONTINGENCIA").AsString());
    db::Field* utiliza = Q_ParametrosVendas->FindField("UTILIZA_NFE");
    const bool usaNFe = !Q_ParametrosVendas->IsEmpty() && utiliza && !utiliza->IsNull() && utiliza->AsInteger() == 1;
    Panel1->SetVisible(usaNFe);
    Pnl_Impressao->SetVisible(!usaNFe);
    if (usaNFe) {
        SetHeight(600);
    } else {
        SetHeight(607 - Panel1->Height());
        btnCancelaFormulario->SetEnabled(false);
    }
    mostrarModal();
    if (Q_NFSe->Active() && !Q_NFSe->IsEmpty()) Q_NFSe->Edit();
    carregarModosNFSe();
}

void TF_eDoc::carregarModosNFSe() {
    comboModo->Items().Clear();
    comboModo->Items().Add("Normal");
    comboModo->SetItemIndex(0);
}

void TF_eDoc::Q_NFSeAfterOpen(db::DataSet& DataSet) {
    if (db::Field* f = DataSet.FindField("VALOR_TOTAL")) f->SetDisplayFormat("#,0.00");
}

db::Query* TF_eDoc::selecionarNFSe() {
    LimpaClausulaIn(edoc_nfse::kChaveSelecao);
    ui::cxGridDBColumn* sel = cxGridNFSeDBTb->GetColumnByFieldName("SEL");
    ui::cxGridDBColumn* id = cxGridNFSeDBTb->GetColumnByFieldName("ID_NOTA_FISCAL");
    if (Q_NFSe->Active() && sel && id) {
        const int linhas = Q_NFSe->RecordCount();
        for (int linha = 1; linha <= linhas; ++linha)
            if (cxGridNFSeDBTb->Value(linha, *sel).AsString() == "1")
                InsereClausulaIn(edoc_nfse::kChaveSelecao, cxGridNFSeDBTb->Value(linha, *id).AsFloat());
    }
    Q_NFeSelecionada->Close();
    Q_NFeSelecionada->Open();
    return Q_NFeSelecionada;
}

// The manager keeps no NFS-e service state: the panel shows what the send works with.
void TF_eDoc::consultarStatusServicoNFSe() {
    if (!btnAtualizaStatus->Enabled()) return;
    try {
        btnAtualizaStatus->SetEnabled(false);
        verificarCertificadoVencido("");
        const bool teste = Q_Parametros->Active() && !Q_Parametros->IsEmpty() &&
                           Q_Parametros->FieldByName("IDENTIFICACAO_AMBIENTE_NFE").AsInteger() == 2;
        // the test environment was shown as production
        lblAmbiente->SetCaption(teste ? "Homologação" : "Produção");
        const int normal = comboModo->Items().IndexOf("Normal");
        comboModo->SetItemIndex(normal < 0 ? 0 : normal);
        comboModo->SetEnabled(false);
        GroupBoxMotivoContingencia->SetVisible(false);
        lblSefaz->SetCaption("-");
        lblScan->SetCaption("-");
        TimerAtualizaStatus->SetEnabled(false);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(e.what());
    }
}

// ---- the RPS text

void TF_eDoc::adicionarImpressoraTX2(TNFe& R) {
    edoc_nfse::JanelaNFSe janela(*this);
    const std::string linha =
        core::text::Trim("IMPRESSORA=" + edoc::impressoraEDoc(janela.preferenciaImpressao(), janela.impressoraPadraoEscolhida()));
    if (linha != "IMPRESSORA=") R.NFe.push_back(linha);
}

void TF_eDoc::gravarTX2NotaFiscal(const TNFe& R) {
    edoc_nfse::JanelaNFSe janela(*this);
    edoc::GeradorTX2NFe(janela).gravarTX2NFe(R);
}

void TF_eDoc::gerarNFSe(TNFe& R) {
    R.NFe.clear();
    const std::string dados = edoc_nfse::DadosImpressao(*Q_DadosImpressaoNFSe, R.id_nota);
    edoc_nfse::JanelaNFSe janela(*this);
    edoc::GeradorTX2NFe gerador(janela);
    db::Query& municipal = *Q_TagsNFSeVorandel;
    edoc_nfse::AbreNota(municipal, R.id_nota);
    if (!municipal.IsEmpty()) {
        R.NFe.push_back("INCLUIRRPS");
        edoc::gerarTX2Registro(R.NFe, municipal);
        // the print data stands before the integration id, and only with a title
        if (!core::text::Trim(dados).empty())
            R.NFe.insert(R.NFe.end() - 1, "DADOSIMPRESSAO=" + edoc_nfse::ValorTX2(dados));
        adicionarImpressoraTX2(R);
        R.NFe.push_back("SALVARRPS");
        edoc_nfse::FaturasEServicos(*this, R.NFe, R.id_nota);
        gerador.gerarTX2EmailNFSe(R);
    } else {
        db::Query& tags = *Q_TagsNFSe;
        edoc_nfse::AbreNota(tags, R.id_nota);
        R.NFe.push_back("INCLUIRRPS");
        if (!tags.IsEmpty()) {
            edoc::gerarTX2Registro(R.NFe, tags);
            R.NFe.push_back("DADOSIMPRESSAO=" +
                            edoc_nfse::ValorTX2(dados + "|Observacao=" + edoc_nfse::ObservacoesCorpo(R.id_nota)));
        }
        adicionarImpressoraTX2(R);
        gerador.gerarTX2EmailNFSe(R);
        R.NFe.push_back("SALVARRPS");
    }
    gravarTX2NotaFiscal(R);
}

// ---- consultations

namespace edoc_nfse {

std::string Parametro(TF_eDoc& janela, const char* coluna) {
    db::Query& p = *janela.Q_Parametros;
    return p.Active() && !p.IsEmpty() ? p.FieldByName(coluna).AsString() : std::string();
}

std::string Cnpj(TF_eDoc& janela) { return Parametro(janela, "CNPJ"); }
std::string Cidade(TF_eDoc& janela) { return Parametro(janela, "CIDADE"); }

std::string Caminho(const char* acao) { return std::string(kCaminho) + acao; }

}  // namespace edoc_nfse

std::string TF_eDoc::obterHandleNFSe(double id) {
    const std::string cnpj = edoc_nfse::Cnpj(*this);
    const std::string resposta = Manager().Get(
        edoc_nfse::Caminho("consulta"), "limite=1&Campos=handle&Visao=TspdNFSe&Filtro=cnpj=" + EncodeURLText(cnpj) +
                                            "+and+idintegracao=" + EncodeURLText(edoc_nfse::TextoId(id)));
    if (edoc_nfse::Contem(edoc_nfse::Maiusculas(resposta), "NENHUM"))
        throw core::Exception("NFSe não encontrada no Manager e-Doc! CNPJ " + cnpj +
                              "Código Integração: " + edoc_nfse::TextoId(id));
    return core::text::Trim(resposta);
}

std::string TF_eDoc::consultarNFSePorHandle(const std::string& handle) {
    return Manager().Get(edoc_nfse::Caminho("consulta"), std::string(edoc_nfse::kCamposConsulta) +
                                                             "&visao=TspdNFSe&Filtro=handle=" + EncodeURLText(handle));
}

std::string TF_eDoc::consultarNFSePorIntegracao(double id) {
    return Manager().Get(edoc_nfse::Caminho("consulta"),
                         std::string(edoc_nfse::kCamposConsulta) +
                             "&visao=TspdNFSe&Filtro=idintegracao=" + EncodeURLText(edoc_nfse::TextoId(id)));
}

std::string TF_eDoc::consultarNFSePorRPS(const std::string& cnpj, const std::string& numero, const std::string& serie) {
    return Manager().Get(edoc_nfse::Caminho("consulta"),
                         std::string(edoc_nfse::kCamposConsulta) + "&Visao=TspdNFSe&Filtro=cnpj=" + EncodeURLText(cnpj) +
                             "+and+nrps=" + EncodeURLText(numero) + "+and+serie=" + EncodeURLText(serie));
}

// A batch line saying the RPS exists already: the consultation of that RPS.
std::string TF_eDoc::consultarNFSeExistente(const std::string& linha) {
    return consultarNFSePorRPS(edoc_nfse::Cnpj(*this), edoc_nfse::Entre(linha, "rps("), edoc_nfse::Entre(linha, "série("));
}

bool TF_eDoc::nfseEncontrada(const std::string& retorno) {
    return !edoc_nfse::Contem(edoc_nfse::Maiusculas(retorno), "NENHUM");
}

// The NFS-e consultation has no return code: the reply is read as the NF-e one with that field
// empty, so that the reason, situation, dates and RPS land in their own fields. R.id_documento
// on entry: the note asked about, kept when the reply carries no integration id.
void TF_eDoc::lerRetornoNFSe(const std::string& retorno, TRetornoManager& R) {
    const std::string& d = Manager().delimitador;
    std::string linha = retorno;
    if (!d.empty()) {
        const size_t primeiro = linha.find(d);
        const size_t segundo = primeiro == std::string::npos ? std::string::npos : linha.find(d, primeiro + d.size());
        if (segundo != std::string::npos) linha.insert(segundo + d.size(), d);
    }
    // a reply without its integration id stays the note the caller asked about
    lerRetornoManager(linha, R, R.id_documento);
    if (!R.chaveAcesso.empty()) R.id_documento = static_cast<double>(core::text::StrToInt(core::text::Trim(R.chaveAcesso)));
    const std::string palavra = edoc_nfse::Maiusculas(R.situacao);
    if (palavra == "REGISTRADA" || palavra == "PENDENTE") R.situacao = "D";
    if (R.descricaoRetorno.empty()) R.descricaoRetorno = R.descricaoSituacao;
}

void TF_eDoc::descartarNFSe(double id) {
    try {
        const std::string handle = obterHandleNFSe(id);
        // the company's own city: a fixed one sent every company's discard to another municipality
        validaException(Manager().Post(edoc_nfse::Caminho("descarta"),
                                       {{"NomeCidade", edoc_nfse::Cidade(*this)}, {"handle", handle}}));
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw core::Exception(std::string("Problemas ao descartar NFse do Manager e-Doc!") + e.what());
    }
}

void TF_eDoc::atualizarSituacaoNFSe(TRetornoManager& R) {
    const std::string& s = R.situacao;
    if (s == "A") {
        setarAutorizada(R);
    } else if (s == "G") {
        denegarNFe(R.id_documento);
    } else if (s == "C") {
        db::Query q;
        q.SetDatabaseName("Data_Base");
        q.SQL().SetText(
            "BEGIN\n"
            "  UPDATE ORVEX_NFE.NOTA_FISCAL SET SITUACAO = 'C', PROTOCOLO_CANCELAMENTO = :PROTOCOLO,\n"
            "         DATA_CANCELAMENTO = NVL(TO_DATE(:DATA_CANCELAMENTO, 'dd/MM/YYYY HH24:MI:ss'), SYSDATE)\n"
            "   WHERE ID_NOTA_FISCAL = :ID_NOTA;\n"
            "  COMMIT;\n"
            "END;");
        q.ParamByName("PROTOCOLO").SetAsString(R.protocoloCancelamento);
        q.ParamByName("DATA_CANCELAMENTO").SetAsString(R.dataCancelamento);
        q.ParamByName("ID_NOTA").SetAsFloat(R.id_documento);
        q.ExecSQL();
    } else if (s == "P") {
        setarProcessamento(R.id_documento);
    } else if (s == "D") {
        descartarNFSe(R.id_documento);
        setarDigitacao(R.id_documento);
    }
}

// ---- send

void TF_eDoc::enviarNFSe(db::DataSet* Q) {
    try {
        if (!verificaSelecaoEnvio("E")) return;
        if (!Q->IsEmpty()) consultarStatusServicoNFSe();
        RichProgresso->SetText("");
        enviarLoteNFSe(Q);
        exibirLog("", TCorLogEDoc::Preto);
        gerarBoletosAposEnvio(Q);
        reselecionarNFe(Q);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

namespace edoc_nfse {

// The RPS number of a handle the batch reply gave, as the manager holds it.
std::string RpsDoHandle(TF_eDoc& janela, const std::string& handle) {
    const std::string resposta = janela.consultarNFSePorHandle(handle);
    janela.validaException(resposta);
    TRetornoManager lido;
    janela.lerRetornoNFSe(resposta, lido);
    return lido.numero_documento;
}

void InformaChave(TF_eDoc& janela, const std::string& rps) {
    ui::Owned<TF_eDocSetaChaveNFSe> dialogo(ui::Create<TF_eDocSetaChaveNFSe>(&janela));
    dialogo->edNFSe->SetText(rps);
    dialogo->ShowModal();
}

}  // namespace edoc_nfse

void TF_eDoc::enviarLoteNFSe(db::DataSet* Q) {
    exibirLog("Montando lote de envio NFSe...", TCorLogEDoc::Preto);
    const std::string cidade = edoc_nfse::Cidade(*this);
    std::vector<std::string> lote{"formato=tx2"};
    if (cidade != edoc_nfse::kCidadeMunicipal) lote.push_back("padrao=TecnoNFSe");
    lote.push_back("nomecidade=" + cidade);
    TNFe R;
    for (Q->First(); !Q->Eof(); Q->Next()) {
        R.id_nota = static_cast<int>(Q->FieldByName("ID_NOTA_FISCAL").AsInteger());
        setarProcessamento(R.id_nota);
        atualizarNumeroNFe(Q);
        gerarNFSe(R);
        lote.insert(lote.end(), R.NFe.begin(), R.NFe.end());
        exibirLog("NFSe " + Q->FieldByName("NUMERO_DOCUMENTO").AsString() + " adicionada ao lote.", TCorLogEDoc::Preto);
    }
    exibirLog("Enviando Lote...aguardando retorno...", TCorLogEDoc::Preto);
    const std::string resposta = Manager().Post(edoc_nfse::Caminho("envia"), {{"arquivo", edoc::juntarTX2(lote)}});
    for (std::string linha : edoc_nfse::LinhasResposta(resposta)) {
        bool fim = false;
        try {
            if (edoc_nfse::Contem(edoc_nfse::Maiusculas(linha), "ESPDMANNFSEJAEXISTE")) {
                linha = consultarNFSeExistente(linha);
            } else {
                const std::string& d = Manager().delimitador;
                const size_t p = d.empty() ? std::string::npos : linha.find(d);
                const std::string handle = p == std::string::npos ? std::string() : core::text::Trim(linha.substr(0, p));
                fim = handle.empty();
                if (!fim) {
                    validaException(linha);
                    // each handle's own RPS: the last row of the batch stood for every one
                    edoc_nfse::InformaChave(*this, edoc_nfse::RpsDoHandle(*this, handle));
                    validaException(Manager().Post(edoc_nfse::Caminho("resolve"),
                                                   {{"NomeCidade", cidade}, {"Handle", handle}}));
                    linha = consultarNFSePorHandle(handle);
                }
            }
            if (!fim) {
                validaException(linha);
                TRetornoManager retorno;
                lerRetornoNFSe(linha, retorno);
                atualizarSituacaoNFSe(retorno);
                exibirRetornoManager(retorno, "NFS-e");
            }
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(e.what(), TCorLogEDoc::Vermelho);
            reselecionarNFe(Q);
        }
        if (fim) break;
    }
}

// ---- resolve

void TF_eDoc::resolverNFSe(db::DataSet* Q) {
    try {
        if (!verificaSelecaoEnvio("R")) return;
        if (!Q->IsEmpty()) consultarStatusServicoNFSe();
        RichProgresso->SetText("");
        resolverLoteNFSe(Q);
        exibirLog("", TCorLogEDoc::Preto);
        reselecionarNFe(Q);
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

void TF_eDoc::resolverLoteNFSe(db::DataSet* Q) {
    exibirLog("Resolvendo...", TCorLogEDoc::Preto);
    for (Q->First(); !Q->Eof(); Q->Next()) {
        try {
            const double id = Q->FieldByName("ID_NOTA_FISCAL").AsFloat();
            const std::string numero = Q->FieldByName("NUMERO_DOCUMENTO").AsString();
            exibirLog("NFSe " + numero, TCorLogEDoc::Preto);
            exibirLog("Consultando primeira tentativa...", TCorLogEDoc::Preto);
            std::string resposta = consultarNFSePorIntegracao(id);
            validaException(resposta);
            if (!nfseEncontrada(resposta)) {
                exibirLog("  NFSe não localizada...", TCorLogEDoc::Preto);
                exibirLog("Consultando segunda tentativa......", TCorLogEDoc::Preto);
                resposta = consultarNFSePorRPS(edoc_nfse::Cnpj(*this), numero, Q->FieldByName("SERIE").AsString());
                validaException(resposta);
            }
            if (nfseEncontrada(resposta)) {
                exibirLog("Resolvendo NFSe...", TCorLogEDoc::Preto);
                TRetornoManager retorno;
                retorno.id_documento = id;
                lerRetornoNFSe(resposta, retorno);
                atualizarSituacaoNFSe(retorno);
                exibirRetornoManager(retorno, "NFS-e");
            } else {
                setarDigitacao(id);
                exibirLog("  NFSe não localizada, envie-a novamente...", TCorLogEDoc::Preto);
            }
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception& e) {
            exibirLog(e.what(), TCorLogEDoc::Vermelho);
            reselecionarNFe(Q);
        }
    }
}

// ---- e-mail

void TF_eDoc::enviarEmailNFSe(const std::string&, int idNota, double idEntidade, const std::string& numeroDocumento,
                              const std::string& nomeDestinatario) {
    try {
        const std::string assunto = "Envio de Nota de Serviço Eletronica - " + numeroDocumento;
        const std::string texto =
            "Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: " + numeroDocumento;
        exibirLog("Configurando envio de email...", TCorLogEDoc::Preto);
        exibirLog("Carregando parâmetros...", TCorLogEDoc::Preto);
        const std::vector<std::string> emails = edoc_nfse::EmailsEntidade(idEntidade);
        if (emails.empty())
            exibirLog("Não existe email cadastrado para destinatário: " + nomeDestinatario + ", nota :" + numeroDocumento,
                      TCorLogEDoc::Vermelho);
        for (const std::string& email : emails) {
            const edoc::ClienteManager::Campos formulario{{"EmailTomador", email},
                                                          {"Handle", obterHandleNFSe(idNota)},
                                                          {"CNPJ", edoc_nfse::Cnpj(*this)},
                                                          {"NomeCidade", edoc_nfse::Cidade(*this)},
                                                          {"EmailCCo", ""},
                                                          {"EmailCC", ""},
                                                          {"Assunto", assunto},
                                                          {"Texto", texto}};
            exibirLog("Enviando email...", TCorLogEDoc::Preto);
            const std::string resposta = Manager().Post(edoc_nfse::Caminho("email"), formulario);
            exibirLog("Recuperando retorno...", TCorLogEDoc::Preto);
            validaException(resposta);
            exibirLog(core::text::Trim(resposta) + "! Nota: " + numeroDocumento + " ! Destinatário :" + nomeDestinatario,
                      TCorLogEDoc::Verde);
        }
    } catch (const core::Abort&) {
        throw;
    } catch (const std::exception& e) {
        habilitaBotoes(true, true);
        exibirLog(e.what(), TCorLogEDoc::Vermelho);
    }
}

void TF_eDoc::verificaSelecaoReenviarEmailNFSe(db::DataSet* Q) {
    int linhas = 0;
    std::string recusadas;
    for (; !Q->Eof(); Q->Next()) {
        ++linhas;
        const std::string situacao = Q->FieldByName("SITUACAO").AsString();
        if (situacao != "A" && situacao != "C")
            recusadas += (recusadas.empty() ? "" : ",") + Q->FieldByName("NUMERO_DOCUMENTO").AsString();
    }
    if (!recusadas.empty()) {
        ui::MessageDlg("Para a(s) NFSe(s) " + recusadas +
                           " selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de NFSes "
                           "Autorizadas ou Canceladas! ",
                       ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    if (linhas == 0) {
        ui::MessageDlg("Atenção! Selecione uma NFS-e para prosseguir! ", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
}

namespace edoc_nfse {

void EnviaEmails(TF_eDoc& janela, db::DataSet* Q) {
    for (Q->First(); !Q->Eof(); Q->Next())
        janela.enviarEmailNFSe(Q->FieldByName("CHAVE_ACESSO").AsString(),
                               static_cast<int>(Q->FieldByName("ID_NOTA_FISCAL").AsInteger()),
                               Q->FieldByName("ID_ENTIDADE_DEST").AsFloat(), Q->FieldByName("NUMERO_DOCUMENTO").AsString(),
                               Q->FieldByName("NOME_DEST").AsString());
}

}  // namespace edoc_nfse

void TF_eDoc::gerenciaReenvioemailsNFSe(db::DataSet* Q) {
    verificaSelecaoReenviarEmailNFSe(Q);
    if (ui::MessageDlg("Deseja reenviar o email da NFS-e?", ui::MsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    RichProgresso->SetText("");
    habilitaBotoes(false, false);
    try {
        edoc_nfse::EnviaEmails(*this, Q);
    } catch (...) {
        habilitaBotoes(true, false);
        throw;
    }
    habilitaBotoes(true, false);
}

void TF_eDoc::gerenciaEnvioemailsNFSe(db::DataSet* Q) {
    habilitaBotoes(false, false);
    try {
        edoc_nfse::EnviaEmails(*this, Q);
    } catch (...) {
        habilitaBotoes(true, false);
        throw;
    }
    habilitaBotoes(true, false);
}
