#include "invoices/outgoing/NotaFaturadaBoletos.h"

#include <cmath>
#include <set>

#include "finance/slips/emissao/CobreBemX.h"
#include "finance/slips/emissao/Consulta.h"
#include "finance/slips/emissao/InstrucoesBoleto.h"
#include "finance/slips/emissao/MensagemNossoNumero.h"
#include "finance/slips/emissao/eDocImpressaoBoleto.h"
#include "finance/slips/gbCobranca.h"
#include "framework/Consultas.h"
#include "framework/Funcoes.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/ProcedimentosImpressao.h"
#include "invoices/outgoing/NotaFaturadaBoletos.form.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Automacao.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

namespace notas_faturadas_boletos {

std::string Texto(const db::DataSet& q, const char* campo) { return q.FieldByName(campo).AsString(); }
double Numero(const db::DataSet& q, const char* campo) {
    const db::Field& f = q.FieldByName(campo);
    return f.IsNull() ? 0 : f.AsFloat();
}
int Inteiro(const db::DataSet& q, const char* campo) { return static_cast<int>(Numero(q, campo)); }

void Mensagem(const std::string& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK, &ModuleApplication());
}

[[noreturn]] void Para(const std::string& texto, ui::MsgDlgType tipo = ui::MsgDlgType::mtError) {
    Mensagem(texto, tipo);
    throw core::Abort();
}

void Reabre(db::Query& q, const char* parametro, const core::Variant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

bool FrigOuSoap(const std::string& ramo) { return ramo == "FRIG" || ramo == "SOAP"; }

}  // namespace notas_faturadas_boletos

namespace nfb = notas_faturadas_boletos;

namespace faturadas {

const ui::HandlerTable& TF_Nota_Faturada_Detalhe_Impressao::Handlers() {
    return forms::NotaFaturadaBoletosHandlers<TF_Nota_Faturada_Detalhe_Impressao>(nullptr);
}

TF_Nota_Faturada_Detalhe_Impressao::TF_Nota_Faturada_Detalhe_Impressao(ui::Component* owner)
    : ::TF_Nota_Faturada_Detalhe_Impressao(owner) {
    forms::LoadNotaFaturadaBoletos(*this, &Handlers());
}

TF_Nota_Faturada_Detalhe_Impressao::~TF_Nota_Faturada_Detalhe_Impressao() = default;

void TF_Nota_Faturada_Detalhe_Impressao::FormCreate(ui::Component*) {
    Empresa = 0;
    ImprimeTitulo = [](TgbTitulo& titulo) { titulo.Imprimir(); };
    sql_boleto_laser = Q_Impressao_Boleto_Laser->SQL().Text();
    sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser->SQL().Text();
}

double TF_Nota_Faturada_Detalhe_Impressao::EmpresaDaJanela() const {
    if (Empresa != 0) return Empresa;
    const core::Variant atual = RetornaEmpresa();
    return atual.IsNull() ? 0 : atual.AsFloat();
}

void TF_Nota_Faturada_Detalhe_Impressao::AbreNotas(const std::string& sqlLista, const char* parametro, double valor) {
    Q_Nota->Close();
    if (!sqlLista.empty()) Q_Nota->SQL().SetText(sqlLista);
    Q_Nota->ParamByName(parametro).SetAsFloat(valor);
    Q_Nota->Open();
}

void TF_Nota_Faturada_Detalhe_Impressao::AbreIndice(double romaneio, const std::string& nota, double notaSaida) {
    Q_Indice->Close();
    Q_Indice->ParamByName("sequencial_romaneio").SetAsFloat(romaneio);
    Q_Indice->ParamByName("nota").SetAsString(nota);
    Q_Indice->ParamByName("sequencial_nota_saida").SetAsFloat(notaSaida);
    Q_Indice->Open();
    const bool comIndice = !Q_Indice->IsEmpty();
    AdrockDateTimeEdit1->SetEnabled(comIndice);
    if (comIndice) AdrockDateTimeEdit1->SetDate(core::DateTime(std::floor(DataServidor().Value())));
}

void TF_Nota_Faturada_Detalhe_Impressao::FormShow(ui::Component*) {
    Metodo_Faturamento = RetornaConfig("calculo_faturamento").AsString();
    Calculo_Mora = RetornaConfig("calculo_mora").AsString();
    Calculo_Multa = RetornaConfig("calculo_multa").AsString();
    const double empresa = EmpresaDaJanela();
    const int laser = static_cast<int>(notas::NumeroOuZero(notas::Consulta(
        "SELECT /*PRG# 4493*/ IMPRIME_BOLETO_LASER FROM ORVEX_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
        {{"EMPRESA", core::Variant(empresa)}})));
    B_ImpressaoLaser->SetVisible(laser == 1);
    b_imprime->SetEnabled(laser != 1);
    RamoAtividade = RamoAtividadeEmpresa(empresa);
    CheckBox1Click(nullptr);
    Q_Nota->First();
    CurrencyEdit1->SetValue(Q_Nota->IsEmpty() ? 0 : nfb::Numero(*Q_Nota, "CODIGO_BANCO"));
    CurrencyEdit1Exit(nullptr);
    for (ui::CurrencyEdit* e : {boleto_1, boleto_2}) {
        e->SetEnabled(laser == 0);
        e->SetColor(laser == 0 ? ui::clWhite : ui::clBtnFace);
        e->SetValue(0);
    }
    if (laser == 0) {
        Q_SequenciaBoleto->Close();
        Q_SequenciaBoleto->Open();
        const double ultimo = Q_SequenciaBoleto->IsEmpty() ? 0 : notas::NumeroOuZero(Q_SequenciaBoleto->Fields(0).AsVariant());
        boleto_1->SetValue(ultimo + 1);
        boleto_2->SetValue(ultimo + 1);
    }
    if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1Exit(ui::Component*) {
    const double codigo = CurrencyEdit1->Value();
    if (codigo == 0) {
        Label5->SetCaption("<Todos>");
        return;
    }
    Label5->SetCaption(RetornaCampo("ORVEX_FIN.BANCO", "NOME", "CODIGO_BANCO", "", core::Variant(codigo)).AsString());
}

void TF_Nota_Faturada_Detalhe_Impressao::CurrencyEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) b_bancoClick(b_banco);
}

void TF_Nota_Faturada_Detalhe_Impressao::b_bancoClick(ui::Component*) {
    if (CurrencyEdit1->CanFocus()) CurrencyEdit1->SetFocus();
    db::Query& q = *F_PesquisaGlobal->Query;
    q.Close();
    q.SQL().SetText("SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM ORVEX_FIN.BANCO WHERE NOME LIKE :wordsearch");
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const core::Variant escolhido = F_PesquisaGlobal->Open();
    if (escolhido.IsNull()) return;
    CurrencyEdit1->SetValue(escolhido.AsFloat());
    CurrencyEdit1Exit(CurrencyEdit1);
}

void TF_Nota_Faturada_Detalhe_Impressao::CheckBox1Click(ui::Component*) {
    if (!Q_Nota->Active()) return;
    Q_Nota->DisableControls();
    for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    Q_Nota->First();
    Q_Nota->EnableControls();
}

void TF_Nota_Faturada_Detalhe_Impressao::Q_NotaAfterOpen(db::DataSet& DataSet) {
    if (db::Field* f = DataSet.FindField("VALOR_TOTAL")) f->SetDisplayFormat("###,###,##0.00");
}

void TF_Nota_Faturada_Detalhe_Impressao::b_SairClick(ui::Component*) { Close(); }

bool TF_Nota_Faturada_Detalhe_Impressao::Selecionada() { return DBGrid1->SelectedRows().CurrentRowSelected(); }

bool TF_Nota_Faturada_Detalhe_Impressao::PorClausulaIn() const { return !nfb::FrigOuSoap(RamoAtividade); }

void TF_Nota_Faturada_Detalhe_Impressao::ColetaNotas() {
    clausula_in.clear();
    LimpaClausulaIn(0);
    bancosMarcados_.clear();
    Q_Nota->DisableControls();
    for (Q_Nota->First(); !Q_Nota->Eof(); Q_Nota->Next()) {
        if (Selecionada()) {
            bancosMarcados_.insert(nfb::Numero(*Q_Nota, "CODIGO_BANCO"));
            // the keys spliced into the titles' statement are numbers this window formats
            const double nota = nfb::Numero(*Q_Nota, "SEQUENCIAL_NOTA_SAIDA");
            if (PorClausulaIn()) {
                if (!clausula_in.empty()) clausula_in += ",";
                clausula_in += core::text::FloatToStr(nota);
            } else {
                InsereClausulaIn(0, core::Variant(nota));
            }
        }
        banco = nfb::Numero(*Q_Nota, "CODIGO_BANCO");
    }
    Q_Nota->EnableControls();
}

void TF_Nota_Faturada_Detalhe_Impressao::b_imprimeClick(ui::Component*) {
    clausula_in.clear();
    LimpaClausulaIn(0);
    const double primeiro = boleto_1->Value();
    if (primeiro == 0) nfb::Para("Digite o número do primeiro boleto!");
    if (primeiro != boleto_2->Value()) {
        boleto_1->SetValue(0);
        boleto_2->SetValue(0);
        if (boleto_1->CanFocus()) boleto_1->SetFocus();
        nfb::Para("Número do boleto não confere! Digite novamente!", ui::MsgDlgType::mtWarning);
    }
    if (nfb::FrigOuSoap(RamoAtividade) && core::text::Length(core::text::FormatFloat("00000000000", primeiro)) != 11)
        nfb::Para("Número de Boleto inválido!");
    ColetaNotas();
    banco = BancoDaImpressao();
    // the print entry reads the titles of the chosen invoices through the shared statement
    PreparaTitulos(clausula_in, primeiro, CurrencyEdit1->Value(), AdrockDateTimeEdit1->Date());
    try {
        const std::string nome = NomeProcedimentoConfigurado(
            RetornaCampo("ORVEX_FIN.BANCO", "PROCEDURE_IMPRIME_BOLETO", "CODIGO_BANCO", "", core::Variant(banco)));
        ProcedimentosImpressao<db::Query&, print::TextPrinter&>::Modulo().Chama(nome, Q_Impressao_Boleto, RDprint);
    } catch (const ErroCarregandoDll&) {
        ModuleApplication().MessageBox("Não foi possível executar a impressão de boletos do banco", "Erro na impressão",
                                       ui::MB_OK | ui::MB_ICONWARNING);
    }
    Q_Nota->Close();
    Q_Nota->Open();
}

// The bank box's bank, or with every bank the one bank of the marked invoices: another
// bank's entry would print the slips of them all on its own form.
double TF_Nota_Faturada_Detalhe_Impressao::BancoDaImpressao() {
    if (CurrencyEdit1->Value() != 0) return CurrencyEdit1->Value();
    if (bancosMarcados_.size() > 1) nfb::Para("Selecione notas de um único banco!", ui::MsgDlgType::mtWarning);
    return bancosMarcados_.empty() ? banco : *bancosMarcados_.begin();
}

// ---- laser

void TF_Nota_Faturada_Detalhe_Impressao::B_ImpressaoLaserClick(ui::Component*) {
    if (CurrencyEdit1->Value() == 0) nfb::Para("Não é possível imprimir os boletos para o banco 000!!!", ui::MsgDlgType::mtWarning);
    if (DBGrid1->SelectedRows().Count() == 0) {
        ModuleApplication().MessageBox("Selecione alguma Nota para poder imprimir o boleto!!!", ".:: Advertência ::.",
                                       ui::MB_OK | ui::MB_ICONWARNING);
        throw core::Abort();
    }
    ColetaNotas();
    AbreTitulosLaser();
    VerificaPrimeiroTitulo();
    db::Query& q = *Q_Impressao_Boleto_Laser;
    nfb::Reabre(*Q_ParametrosFinanceiro, "CODIGO_EMPRESA", q.FieldByName("CODIGO_EMPRESA").AsVariant());
    if (BoletoHomologadoNotaSaida(nfb::Numero(q, "SEQUENCIAL_NOTA_SAIDA"))) {
        for (q.First(); !q.Eof(); q.Next())
            if (!ImprimeTituloLaser()) break;
    }
    Q_Nota->Close();
    Q_Nota->Open();
}

void TF_Nota_Faturada_Detalhe_Impressao::AbreTitulosLaser() {
    db::Query& q = *Q_Impressao_Boleto_Laser;
    q.Close();
    std::string sql = NotaAvulsa ? sql_boleto_avulso : sql_boleto_laser;
    if (PorClausulaIn())
        sql += " WHERE t.sequencial_nota_saida in (" + clausula_in + ") ";
    else
        sql += " WHERE t.sequencial_nota_saida in ( SELECT NUMERO FROM ORVEX.CLAUSULA_IN WHERE CHAVE = 0) ";
    sql += " ORDER BY t.nota_saida ";
    q.SQL().SetText(sql);
    q.ParamByName("BANCO").SetAsFloat(CurrencyEdit1->Value());
    q.ParamByName("DATA_BASE").SetAsDateTime(AdrockDateTimeEdit1->Date());
    q.ParamByName("OPCAO_VALOR").SetAsInteger(0);
    q.Open();
}

void TF_Nota_Faturada_Detalhe_Impressao::VerificaPrimeiroTitulo() {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    if (q.IsEmpty()) nfb::Para("Não há boletos a serem impressos para este banco!");
    if (q.FieldByName("CONTA_CORRENTE_DEFAULT").IsNull())
        nfb::Para("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
}

void TF_Nota_Faturada_Detalhe_Impressao::AbreDadosTitulo() {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    Seq_Titulo = nfb::Numero(q, "SEQUENCIAL_TITULO_RECEBER");
    Codigo_Banco = nfb::Numero(q, "CODIGO_BANCO");
    Banco_Correspondente = q.FieldByName("BANCO_CORRESPONDENTE").AsVariant();
    conta_correspondente = q.FieldByName("SEQ_CONTA_CORRESPONDENTE").AsVariant();
    Q_AgenciaBoleto->Close();
    Q_AgenciaBoleto->ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsVariant());
    Q_AgenciaBoleto->ParamByName("SEQ_CONTA_CORRESPONDENTE").SetValue(conta_correspondente);
    Q_AgenciaBoleto->Open();
    nfb::Reabre(*Q_Parametros, "codigo_empresa", q.FieldByName("CODIGO_EMPRESA").AsVariant());
    nfb::Reabre(*Q_DadosCedente, "EMPRESA", q.FieldByName("EMPRESA_LOCAL").AsVariant());
}

std::string TF_Nota_Faturada_Detalhe_Impressao::GeraNossoNumero() {
    return boleto::GeraNossoNumero(Seq_Titulo);
}

bool TF_Nota_Faturada_Detalhe_Impressao::ImprimeTituloLaser() {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    AbreDadosTitulo();
    NumeroBoletoTitulo = GeraNossoNumero();
    banco_NN = Banco_Correspondente.IsNull() ? Codigo_Banco : Banco_Correspondente.AsFloat();
    sequencial_conta =
        Banco_Correspondente.IsNull() ? nfb::Numero(q, "SEQ_CONTA_CORRENTE_DEFAULT") : nfb::Numero(q, "SEQ_CONTA_CORRESPONDENTE");
    // a range already passed prints no further slip of it
    if (AcabouFaixaNN(core::Variant(banco_NN), core::Variant(sequencial_conta))) return false;
    if (nfb::Inteiro(q, "UTILIZA_COBREBEMX") == 1) {
        if (Codigo_Banco == 104 && !NumeroBoletoTitulo.empty()) NumeroBoletoTitulo.erase(0, 1);
        ImprimeComponente();
        return true;
    }
    // every title starts from the slip's design values: nothing of the title before it stays
    TgbTitulo titulo;
    PreencheTitulo(titulo);
    PreencheInstrucoes(titulo);
    ImprimeTitulo(titulo);
    return true;
}

void TF_Nota_Faturada_Detalhe_Impressao::ImprimeComponente() {
    boleto::ContextoCobreBemX ctx;
    ctx.caminhoImagens = Q_ParametrosFinanceiro->IsEmpty()
                             ? core::Variant()
                             : Q_ParametrosFinanceiro->FieldByName("CAMINHO_IMAGENS_COBREBEMX").AsVariant();
    ctx.descontoAbatimentoBoleto = Q_Parametros->IsEmpty() ? 0 : nfb::Inteiro(*Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO");
    ctx.calculoMora = Calculo_Mora;
    ctx.calculoMulta = Calculo_Multa;
    ctx.codigoBanco = static_cast<int>(Codigo_Banco);
    ctx.bancoCorrespondente = Banco_Correspondente.IsNull() ? std::string() : Banco_Correspondente.AsString();
    ctx.numeroBoletoTitulo = NumeroBoletoTitulo;
    CobreBemX = boleto::ImprimirCobreBemX(*Q_Impressao_Boleto_Laser, ctx);
}

void TF_Nota_Faturada_Detalhe_Impressao::PreencheTitulo(TgbTitulo& titulo) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    const core::Variant local = q.FieldByName("LOCAL_PAGAMENTO").AsVariant();
    titulo.LocalPagamento = !local.IsNull()        ? local.AsString()
                            : Codigo_Banco == 341 ? "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"
                                                  : nfb::Texto(q, "CIDADE");
    titulo.DataVencimento = q.FieldByName("DATA_VENCIMENTO").AsDateTime();
    titulo.DataJuliana = nfb::Texto(q, "VENCIMENTO_JULIANO");
    titulo.Parcela = nfb::Texto(q, "PARCELA");
    titulo.TipoIdentificadorBoleto = nfb::Inteiro(q, "TIPO_IDENTIFICADOR_BOLETO");
    titulo.CobrancaRegistrada = nfb::Inteiro(q, "COBRANCA_REGISTRADA");
    const int banco = static_cast<int>(Codigo_Banco);
    titulo.Cedente.ContaBancaria.Banco.SetCodigo(banco == 107 || banco == 741 ? "237" : nfb::Texto(q, "CODIGO_BANCO"));
    const std::string nomeCedente = nfb::Texto(q, "NOME_CEDENTE");
    titulo.Cedente.Nome = !nomeCedente.empty()         ? nomeCedente
                          : Q_DadosCedente->IsEmpty() ? std::string()
                                                      : nfb::Texto(*Q_DadosCedente, "CEDENTE");
    if (nfb::Inteiro(q, "IMPRIME_ENDERECO_CEDENTE") == 1) titulo.Cedente.EnderecoCedente = nfb::Texto(q, "ENDERECO_CEDENTE");
    titulo.Cedente.CodigoCedente = core::text::FormatFloat("000000000", nfb::Numero(q, "CODIGO_CEDENTE"));
    titulo.Cedente.DigitoCodigoCedente = nfb::Texto(q, "DIGITO_CEDENTE");
    titulo.Cedente.IdentificacaoEmpresa = nfb::Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
    titulo.Cedente.CodigoConvenio = nfb::Texto(q, "CODIGO_EMPRESA_BANCO");
    titulo.AceiteDocumento = nfb::Texto(q, "ACEITE_COBRANCA") == "S" ? adSim : adNao;
    titulo.DataDocumento = q.FieldByName("DATA_EMISSAO").AsDateTime();
    titulo.NumeroDocumento = nfb::Texto(q, "NUMERO_TITULO");
    titulo.DataProcessamento = core::Clock::Now();
    titulo.NossoNumero = NumeroBoletoTitulo;
    titulo.Carteira = boleto::CarteiraBoleto(banco, q.FieldByName("CARTEIRA_IMPRESSAO").AsVariant(), nfb::Texto(q, "CARTEIRA"),
                                             nfb::Inteiro(q, "COBRANCA_REGISTRADA"), nfb::Inteiro(q, "TIPO_COBRANCA_CARTEIRA"),
                                             Metodo_Faturamento);
    PreencheConta(titulo);
    PreenchePessoas(titulo);
    PreencheValores(titulo);
    if (!Q_ParametrosFinanceiro->IsEmpty())
        titulo.ImprimeComprovanteEntrega =
            nfb::Inteiro(*Q_ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA") == 1 ? aSim : aNao;
}

void TF_Nota_Faturada_Detalhe_Impressao::PreencheConta(TgbTitulo& titulo) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    const db::Query& a = *Q_AgenciaBoleto;
    TgbContaBancaria& c = titulo.Cedente.ContaBancaria;
    c.NumeroConta = nfb::Texto(q, "CONTA_CORRENTE_DEFAULT");
    c.DigitoConta = nfb::Texto(q, "DIGITO_CONTA_CORRENTE_DEFAULT");
    c.TipoConta = nfb::Texto(q, "TIPO_CONTA");
    c.BancoCorrespondente = Banco_Correspondente.IsNull() ? std::string() : Banco_Correspondente.AsString();
    c.UsoBanco = nfb::Texto(q, "USO_BANCO_COBRANCA");
    c.ImprimirDigitoBoleto = nfb::Inteiro(q, "IMPRIME_DIGITO_VERIFICADOR");
    c.CIP = nfb::Texto(q, "CIP");
    if (Codigo_Banco == 453) {
        const std::string id = nfb::Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
        c.TipoContrato = core::text::Copy(id, 5, 2);
        c.NumeroContrato = core::text::Copy(id, 7, 7);
        c.DigitoContrato = core::text::Copy(id, 14, 1);
    }
    c.CodigoAgencia = nfb::Texto(a, "CODIGO_AGENCIA_DEFAULT");
    c.DigitoAgencia = nfb::Texto(a, "DIGITO_AGENCIA_DEFAULT");
    c.CodigoAgenciaCorrespondente = nfb::Texto(a, "CODIGO_AGENCIA_CORRESPONDENTE");
    c.DigitoAgenciaCorrespondente = nfb::Texto(a, "DIGITO_AGENCIA_CORRESPONDENTE");
    c.NumeroContaCorrespondente = nfb::Texto(a, "NUMERO_CONTA_CORRESPONDENTE");
    c.DigitoContaCorrespondente = nfb::Texto(a, "DIGITO_CONTA_CORRESPONDENTE");
}

void TF_Nota_Faturada_Detalhe_Impressao::PreenchePessoas(TgbTitulo& titulo) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    const db::Query& d = *Q_DadosCedente;
    if (titulo.Cedente.ContaBancaria.BancoCorrespondente == "320" && !d.IsEmpty()) {
        titulo.Cedente.RazaoSocial = nfb::Texto(d, "CEDENTE");
        titulo.Cedente.NumeroCPFCGC = DocumentoQuinzeDigitos(nfb::Texto(d, "CGC"));
        titulo.Cedente.Endereco.Rua = nfb::Texto(d, "ENDERECO");
        titulo.Cedente.Endereco.CEP = core::text::Copy(nfb::Texto(d, "CEP"), 1, 8);
        titulo.Cedente.Endereco.Bairro = nfb::Texto(d, "BAIRRO");
        titulo.Cedente.Endereco.Cidade = nfb::Texto(d, "CIDADE");
        titulo.Cedente.Endereco.Estado = core::text::Copy(nfb::Texto(d, "UF"), 1, 2);
    }
    if (titulo.Cedente.ContaBancaria.Banco.Codigo() == "399" && nfb::Inteiro(q, "COBRANCA_REGISTRADA") == 0) {
        titulo.Cedente.Endereco.Rua = nfb::Texto(q, "ENDERECO_CEDENTE");
        titulo.Cedente.Endereco.Complemento = nfb::Texto(q, "COMPLEMENTO_CEDENTE");
    }
    titulo.Sacado.Nome = nfb::Texto(q, "NOME_CLIENTE");
    titulo.Sacado.NumeroCPFCGC = DocumentoQuinzeDigitos(nfb::Texto(q, "CNPJ_CLIENTE"));
    titulo.Sacado.TipoInscricao = nfb::Texto(q, "TIPO_INSCRICAO") == "F" ? tiPessoaFisica : tiPessoaJuridica;
    titulo.Sacado.Endereco.Rua = nfb::Texto(q, "ENDERECO");
    titulo.Sacado.Endereco.CEP = core::text::Copy(nfb::Texto(q, "CEP"), 1, 8);
    titulo.Sacado.Endereco.Bairro = nfb::Texto(q, "BAIRRO");
    titulo.Sacado.Endereco.Cidade = nfb::Texto(q, "CIDADE");
    titulo.Sacado.Endereco.Estado = core::text::Copy(nfb::Texto(q, "UF"), 1, 2);
    if (!Banco_Correspondente.IsNull() || nfb::Inteiro(q, "IMPRIME_SACADOR_AVALISTA") == 1) {
        titulo.SacadoAvalista.Nome = nfb::Texto(q, "SACADOR_AVALISTA");
        titulo.SacadoAvalista.NumeroCPFCGC = DocumentoQuinzeDigitos(nfb::Texto(q, "SACADOR_AVALISTA_CNPJ"));
    }
}

void TF_Nota_Faturada_Detalhe_Impressao::PreencheValores(TgbTitulo& titulo) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    titulo.ValorDocumento = nfb::Numero(q, "VALOR");
    if (Metodo_Faturamento == "METODO_C" || Metodo_Faturamento == "METODO_H" || Metodo_Faturamento == "METODO_E") {
        titulo.ValorAbatimento = nfb::Numero(q, "VALOR_DESCONTO");
        if (Metodo_Faturamento == "METODO_E") titulo.DataAbatimento = q.FieldByName("DATA_DESCONTO").AsDateTime();
    } else {
        titulo.DataDesconto = q.FieldByName("DATA_DESCONTO").AsDateTime();
        titulo.ValorDesconto = nfb::Numero(q, "VALOR_DESCONTO");
    }
    titulo.ValorMoraJuros = Calculo_Mora == "METODO_C" ? nfb::Numero(q, "MORA_DIARIA") / 100 * nfb::Numero(q, "VALOR")
                                                       : nfb::Numero(q, "MORA_DIARIA");
    const bool abatimento = !Q_Parametros->IsEmpty() && nfb::Inteiro(*Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") == 1;
    titulo.DescontoAbatimento = abatimento ? nfb::Numero(q, "DESCONTO_ABATIMENTO") : 0.0;
}

void TF_Nota_Faturada_Detalhe_Impressao::PreencheInstrucoes(TgbTitulo& titulo) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    boleto::DadosInstrucoes d;
    d.bancoCorrespondente = titulo.Cedente.ContaBancaria.BancoCorrespondente;
    const double bancoObservacao = d.bancoCorrespondente == "320" ? 320 : Codigo_Banco;
    Q_Observacao_Banco->Close();
    Q_Observacao_Banco->ParamByName("CODIGO_BANCO").SetAsFloat(bancoObservacao);
    Q_Observacao_Banco->ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(sequencial_conta);
    Q_Observacao_Banco->Open();
    if (!Q_Observacao_Banco->IsEmpty()) d.observacao.texto = Q_Observacao_Banco->Fields(0).AsVariant();
    d.codigoBanco = static_cast<int>(Codigo_Banco);
    d.especieBoleto = nfb::Texto(q, "ESPECIE_BOLETO");
    d.metodoFaturamento = Metodo_Faturamento;
    d.empresaLocal = nfb::Inteiro(q, "EMPRESA_LOCAL");
    d.valor = nfb::Numero(q, "VALOR");
    d.cnpjCedente = Q_DadosCedente->IsEmpty() ? std::string() : nfb::Texto(*Q_DadosCedente, "CGC");
    d.clienteRepresentante = nfb::Texto(q, "CODIGO_CLIENTE_REPRESENTANTE");
    d.notaSaida = nfb::Numero(q, "NOTA_SAIDA");
    d.multaEspecie = q.FieldByName("MULTA").AsVariant();
    d.notasFaturadas = true;
    boleto::ValoresObservacao v;
    boleto::LeDocumentosTitulo(Seq_Titulo, v);
    v.descontoAbatimento = nfb::Numero(q, "DESCONTO_ABATIMENTO");
    v.valorMulta = nfb::Numero(q, "VALOR_MULTA");
    boleto::MarcadoresAchados achados;
    boleto::MontaInstrucoes(titulo, d, v, achados);
}

}  // namespace faturadas

// ---- openers

namespace notas_faturadas_boletos {

// Shows the window modally and releases it, also when the run fails.
void Exibe(faturadas::TF_Nota_Faturada_Detalhe_Impressao* janela) {
    struct Libera {
        ui::Form* j;
        ~Libera() { j->Free(); }
    } libera{janela};
    janela->ShowModal();
}

}  // namespace notas_faturadas_boletos

void ImprimeBoletosRomaneio(ui::Component* dono, double empresa, double romaneio, bool comMarchant) {
    auto* janela = ui::Create<faturadas::TF_Nota_Faturada_Detalhe_Impressao>(dono);
    janela->Empresa = empresa;
    janela->AbreNotas(comMarchant ? janela->Q_NotaMarchant->SQL().Text() : std::string(), "romaneio", romaneio);
    janela->AbreIndice(romaneio, "F", 0);
    nfb::Exibe(janela);
}

void ImprimeBoletosNotaAvulsa(ui::Component* dono, double empresa, double notaSaida) {
    auto* janela = ui::Create<faturadas::TF_Nota_Faturada_Detalhe_Impressao>(dono);
    janela->Empresa = empresa;
    janela->NotaAvulsa = true;
    janela->AbreNotas(janela->Q_Nota_Avulsa->SQL().Text(), "sequencial_nota_saida", notaSaida);
    janela->AbreIndice(0, "A", notaSaida);
    nfb::Exibe(janela);
}
