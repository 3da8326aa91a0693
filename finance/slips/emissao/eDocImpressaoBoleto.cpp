#include "finance/slips/emissao/eDocImpressaoBoleto.h"

#include <algorithm>
#include <memory>

#include "finance/slips/emissao/CobreBemX.h"
#include "finance/slips/emissao/Consulta.h"
#include "finance/slips/emissao/GerenciadorDocumentos.h"
#include "finance/slips/emissao/HistoricoBoleto.h"
#include "finance/slips/emissao/HomologacaoBoleto.h"
#include "finance/slips/emissao/ImpressaoBoleto.h"
#include "finance/slips/emissao/InstrucoesBoleto.h"
#include "finance/slips/emissao/MensagemNossoNumero.h"
#include "finance/slips/emissao/NotificacaoBoleto.h"
#include "finance/slips/emissao/eDocImpressaoBoleto.form.h"
#include "finance/slips/gbCobranca.h"
#include "framework/Funcoes.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"

namespace {

std::string Texto(const db::Query& q, const char* campo) { return q.FieldByName(campo).AsString(); }
double Numero(const db::Query& q, const char* campo) { return q.FieldByName(campo).AsFloat(); }
int Inteiro(const db::Query& q, const char* campo) { return q.FieldByName(campo).AsInteger(); }

void Erro(const std::string& mensagem) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
}

[[noreturn]] void ErroEAborta(const std::string& mensagem) {
    Erro(mensagem);
    throw core::Abort();
}

void Reabre(db::Query& q, const char* parametro, const core::Variant& valor) {
    q.Close();
    q.ParamByName(parametro).SetValue(valor);
    q.Open();
}

void InstalaBibliotecasPdf() {
    if (DLLDisponivel("PDFSplitMerge.DLL") && DLLDisponivel("pdfkit.dll")) return;
    try {
        InstalaPDFSplitMerge(false);
    } catch (const std::exception&) {
        Erro("É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. ");
    }
}

}  // namespace

namespace boleto {

std::string FormatarCpfCnpj(const std::string& documento) {
    std::string digitos = SomenteNumeros(documento);
    if (digitos.empty()) return "000000000000000";
    // The digits' value formatted "#00000000000000": at least 14 digits, no leading zero beyond them.
    digitos.erase(0, std::min(digitos.find_first_not_of('0'), digitos.size()));
    return digitos.size() >= 14 ? digitos : std::string(14 - digitos.size(), '0') + digitos;
}

std::string CarteiraBoleto(int banco, const core::Variant& carteiraImpressao, const std::string& carteira,
                           int cobrancaRegistrada, int tipoCobranca, const std::string& metodoFaturamento) {
    if (!carteiraImpressao.IsNull()) {
        if (banco == 741) return "19";
        if (banco == 399 && tipoCobranca == 0 && cobrancaRegistrada == 1) return "CSB";
        if (banco == 399 && tipoCobranca == 0 && cobrancaRegistrada == 0) return "CNR";
        return carteiraImpressao.AsString();
    }
    if (banco == 453) return "CS-46";
    if (banco == 422 && metodoFaturamento == "METODO_H") return "02";
    if (banco == 399) return cobrancaRegistrada == 1 ? "CSB" : "CNR";
    if (banco == 741) return "19";
    return carteira;
}

}  // namespace boleto

const ui::HandlerTable& TF_eDocImpressaoBoleto::Handlers() {
    using T = TF_eDocImpressaoBoleto;
    // What the description does not name.
    static const ui::HandlerTable extra{&TFilter::Handlers(),
                                        {ui::On("b_SairClick", &T::b_SairClick)}};
    return forms::eDocImpressaoBoletoHandlers<T>(&extra);
}

TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(ui::Component* owner) : TFilter(owner) {
    forms::LoadeDocImpressaoBoleto(*this, &Handlers());
}

void TF_eDocImpressaoBoleto::FormCreate(ui::Component*) {
    boleto::NovaGeracaoBoletos();
    Empresa = 0;
    ID_SERASA_PEFIN_ITEM = 0;
    Imprimir = 1;
    Faturamento = 0;
    sql_boleto_laser = Q_Impressao_Boleto_Laser->SQL().Text();
    sql_boleto_avulso = Q_Impressao_Boleto_Avulsa_Laser->SQL().Text();
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT /*PRG# 9070*/ calculo_faturamento FROM orvex.config_orvex");
    q.Open();
    Metodo_Faturamento = q.IsEmpty() ? std::string() : q.Fields(0).AsString();
    Calculo_Mora = RetornaConfig("calculo_mora").AsString();
    Calculo_Multa = RetornaConfig("calculo_multa").AsString();
}

void TF_eDocImpressaoBoleto::FormShow(ui::Component*) { ObservacaoDiasProtesto = 0; }

void TF_eDocImpressaoBoleto::b_SairClick(ui::Component*) { Close(); }

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel) {
    const core::DateTime hoje = core::Clock::Today();
    boleto::GerenciadorDocumentos* g = boleto::GerenciadorEDoc();
    std::string origem = "A", operacao = "N";
    if (Operacao == opVisualizar) {
        operacao = "I";
        if (g && g->Exibindo() && g->AbaNFSeVisivel()) origem = "M";
    }
    return GerarBoleto(origem, operacao, 0, hoje, "", false, Enviar, SomenteLinhaDigitavel);
}

void TF_eDocImpressaoBoleto::AbreTitulos(const Execucao& e) {
    db::Query& q = *Q_Impressao_Boleto_Laser;
    q.Close();
    q.SQL().Clear();
    VDivergenciaHomologacao = false;
    boleto::GerenciadorDocumentos* g = boleto::GerenciadorEDoc();
    // the laser print looks at the NF-e tab alone, shown or not
    const bool avulso = e.laser ? g && g->AbaNFeVisivel() : g && g->Exibindo() && (g->AbaNFeVisivel() || g->AbaNFSeVisivel());
    q.SQL().SetText(avulso ? sql_boleto_avulso : sql_boleto_laser);
    AtivaTrechoSQL(q, {"CRITERIO-00", "CRITERIO-01"}, false);
    if (e.origem == "A") {
        AtivaTrechoSQL(q, {"CRITERIO-01"}, true);
        q.SQL().Add(e.laser ? " ORDER BY t.nota_saida " : " ORDER BY t.nota_saida, t.sequencial_titulo_receber ");
    } else {
        AtivaTrechoSQL(q, {"CRITERIO-00"}, true);
        q.SQL().Add(" ORDER BY t.sequencial_titulo_receber ");
    }
    q.ParamByName("DATA_BASE").SetAsDateTime(e.dataBase);
    q.ParamByName("OPCAO_VALOR").SetAsInteger(e.opcaoValor);
    q.Open();
    q.First();
}

void TF_eDocImpressaoBoleto::VerificaPrimeiroTitulo(bool laser) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    if (q.IsEmpty()) ErroEAborta("Não há boletos a serem impressos!");
    if (!laser && !core::text::Trim(Texto(q, "SUPPLIER_CODIGO_AUTORIZACAO")).empty()) return;
    if (q.FieldByName("CODIGO_BANCO").IsNull())
        ErroEAborta("O título referente a nota " + Texto(q, "NOTA_SAIDA") + " não esta relacionado a nenhum banco!");
    if (q.FieldByName("CONTA_CORRENTE_DEFAULT").IsNull())
        ErroEAborta("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
}

// Each title reads the parameters and beneficiary of its own company.
void TF_eDocImpressaoBoleto::AbreParametrosEmpresa() {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    Reabre(*Q_ParametrosFinanceiro, "CODIGO_EMPRESA", q.FieldByName("CODIGO_EMPRESA").AsVariant());
    Reabre(*Q_Parametros, "codigo_empresa", q.FieldByName("CODIGO_EMPRESA").AsVariant());
    Reabre(*Q_DadosCedente, "EMPRESA", q.FieldByName("EMPRESA_LOCAL").AsVariant());
}

void TF_eDocImpressaoBoleto::DefineFlags(Execucao& e) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    if (e.origem == "A" && e.enviar && Inteiro(q, "NAO_EMITE_BOLETO_FATURAMENTO") == 1) {
        e.envia = false;
        e.adicionar = false;
    } else if (FEnviaBoletoApenasSeNaoExistir == 1) {
        const bool novo = !boleto::BoletoExiste(Numero(q, "SEQUENCIAL_TITULO_RECEBER"));
        e.adicionar = novo;
        // the final print is of the run: a title left out of it keeps the earlier ones in
        e.imprimirFim = e.imprimirFim || novo;
        e.envia = e.enviar && novo;
    } else if (FEnviaBoletoApenasSeNaoExistir == 0) {
        e.adicionar = true;
        e.imprimirFim = true;
        e.envia = e.enviar;
    }
}

bool TF_eDocImpressaoBoleto::GerarBoleto(const std::string& Origem, const std::string& Operacao, int OpcaoValor,
                                         core::DateTime DataBase, const std::string& Justificativa, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel) {
    Execucao e;
    e.origem = Origem;
    e.operacao = Operacao;
    e.opcaoValor = OpcaoValor;
    e.dataBase = DataBase;
    e.justificativa = Justificativa;
    e.regerar = regerar;
    e.enviar = Enviar;
    AbreTitulos(e);
    VerificaPrimeiroTitulo(false);
    InstalaBibliotecasPdf();
    db::Query& q = *Q_Impressao_Boleto_Laser;
    for (; !q.Eof(); q.Next()) {
        if (Texto(q, "SITUACAO_APROVACAO") != "A" && !SomenteLinhaDigitavel)
            ErroEAborta("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não "
                        "autorizada!");
        DefineFlags(e);
        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        if (!core::text::Trim(Texto(q, "SUPPLIER_CODIGO_AUTORIZACAO")).empty()) e.regerar = false;
        const double titulo = Numero(q, "SEQUENCIAL_TITULO_RECEBER");
        bool listar = true;
        std::string guardado = e.regerar ? std::string() : boleto::carregarBoleto(titulo);
        if (!guardado.empty() || !e.regerar) e.caminho = guardado;
        if (!guardado.empty() && e.operacao != "N") {
            e.resultado = true;
        } else if (!guardado.empty()) {
            if (boleto::GerarNotificacaoEnvioBoleto(titulo, e.envia)) {
                e.resultado = true;
            } else {
                e.imprimirFim = false;
                e.regerar = false;
                e.resultado = false;
            }
        } else {
            listar = MontaBoleto(e);
        }
        if (e.adicionar && listar) e.boletos.push_back(e.caminho);
    }
    if (e.imprimirFim && Faturamento == 0) e.resultado = boleto::ImprimeBoletosGerados(e.boletos, Imprimir);
    return e.resultado;
}

std::string TF_eDocImpressaoBoleto::GerarNossoNumero() {
    return boleto::GeraNossoNumero(Seq_Titulo);
}

// The outside component prints this title itself; it gets no PDF, history or e-mail here.
void TF_eDocImpressaoBoleto::ImprimeComponente() {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    boleto::ContextoCobreBemX ctx;
    ctx.caminhoImagens = Q_ParametrosFinanceiro->IsEmpty()
                             ? core::Variant()
                             : Q_ParametrosFinanceiro->FieldByName("CAMINHO_IMAGENS_COBREBEMX").AsVariant();
    ctx.descontoAbatimentoBoleto =
        Q_Parametros->IsEmpty() ? 0 : Q_Parametros->FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger();
    ctx.calculoMora = Calculo_Mora;
    ctx.calculoMulta = Calculo_Multa;
    ctx.codigoBanco = static_cast<int>(Codigo_Banco);
    ctx.bancoCorrespondente = Banco_Correspondente.IsNull() ? std::string() : Banco_Correspondente.AsString();
    ctx.numeroBoletoTitulo = NumeroBoletoTitulo;
    if (ctx.codigoBanco == 104 && !ctx.numeroBoletoTitulo.empty()) ctx.numeroBoletoTitulo.erase(0, 1);
    boleto::ImprimirCobreBemX(q, ctx);
}

bool TF_eDocImpressaoBoleto::Divergente() {
    VDivergenciaHomologacao = false;
    boleto::EntradaHomologacao h;
    h.imprimeComprovanteEntrega =
        Q_ParametrosFinanceiro->IsEmpty() ? core::Variant()
                                          : Q_ParametrosFinanceiro->FieldByName("IMPRIME_COMPROVANTE_ENTREGA").AsVariant();
    h.descontoAbatimentoBoleto =
        Q_Parametros->IsEmpty() ? core::Variant() : Q_Parametros->FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsVariant();
    h.dadosAgencia = V_DadosAgenciaBoleto;
    h.postoAgencia = V_PostoAgencia;
    h.observacao = V_ObservacaoBoleto;
    try {
        boleto::VerificaHomologacaoBoleto(*Q_Impressao_Boleto_Laser, h);
    } catch (...) {
        if (boleto::RecusaPorDivergenciaHomologacao()) VDivergenciaHomologacao = true;
        throw;
    }
    if (boleto::RecusaPorDivergenciaHomologacao()) VDivergenciaHomologacao = true;
    return VDivergenciaHomologacao;
}

bool TF_eDocImpressaoBoleto::PreparaBoleto() {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    Seq_Titulo = Numero(q, "SEQUENCIAL_TITULO_RECEBER");
    Codigo_Banco = Numero(q, "CODIGO_BANCO");
    Banco_Correspondente = q.FieldByName("BANCO_CORRESPONDENTE").AsVariant();
    conta_correspondente = q.FieldByName("SEQ_CONTA_CORRESPONDENTE").AsVariant();
    AbreParametrosEmpresa();
    Q_AgenciaBoleto->Close();
    Q_AgenciaBoleto->ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(q.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsVariant());
    Q_AgenciaBoleto->ParamByName("SEQ_CONTA_CORRESPONDENTE").SetValue(conta_correspondente);
    Q_AgenciaBoleto->Open();
    NumeroBoletoTitulo = GerarNossoNumero();
    banco_NN = Banco_Correspondente.IsNull() ? Codigo_Banco : Banco_Correspondente.AsFloat();
    sequencial_conta = Banco_Correspondente.IsNull() ? Numero(q, "SEQ_CONTA_CORRENTE_DEFAULT") : conta_correspondente.AsFloat();
    AcabouFaixaNN(core::Variant(banco_NN), core::Variant(sequencial_conta));
    if (Inteiro(q, "UTILIZA_COBREBEMX") != 1) return true;
    ImprimeComponente();
    return false;
}

void TF_eDocImpressaoBoleto::B_ImpressaoLaserClick(ui::Component*) {
    Execucao e;
    e.origem = "A";
    e.laser = true;
    e.dataBase = DataServidor();
    AbreTitulos(e);
    VerificaPrimeiroTitulo(true);
    InstalaBibliotecasPdf();
    for (db::Query& q = *Q_Impressao_Boleto_Laser; !q.Eof(); q.Next()) ImprimeLaser(e);
}

void TF_eDocImpressaoBoleto::ImprimeLaser(Execucao& e) {
    if (!PreparaBoleto()) return;
    TgbTitulo titulo;
    PreencheTitulo(titulo, e);
    PreencheInstrucoes(titulo, e);
    if (Imprimir == 0) titulo.Visualizar();
    else titulo.Imprimir();
}

bool TF_eDocImpressaoBoleto::MontaBoleto(Execucao& e) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    if (!PreparaBoleto()) return false;
    // Every title starts from the slip title's design values.
    TgbTitulo titulo;
    PreencheTitulo(titulo, e);
    const std::string observacao = PreencheInstrucoes(titulo, e);
    const std::string linhaDigitavel = titulo.CodigoBarra()->LinhaDigitavel();
    const std::string localPagamento = core::text::Copy(titulo.LocalPagamento, 1, 70);
    const auto linhas = boleto::LinhasHistorico(observacao, titulo.Instrucoes);
    if (Divergente()) return false;
    core::StringList mensagem;
    e.caminho = titulo.GerarPDF("X", e.origem, mensagem);
    boleto::BoletoGerado b;
    b.caminho = e.caminho;
    b.origem = e.origem;
    for (int i = 0; i < mensagem.Count(); ++i) b.mensagemInstrucao.push_back(mensagem[i]);
    b.localPagamento = localPagamento;
    b.linhas = linhas;
    b.linhaDigitavel = linhaDigitavel;
    b.justificativa = e.justificativa;
    b.valor = Numero(q, "VALOR");
    b.titulo = Seq_Titulo;
    boleto::GravarBoletoGerado(b, ID_SERASA_PEFIN_ITEM);
    e.resultado = true;
    if (e.origem != "A") {
        boleto::GerarNotificacaoEnvioBoleto(Seq_Titulo, e.caminho, e.envia);
    } else if (!boleto::GerarNotificacaoEnvioBoleto(Seq_Titulo, e.envia)) {
        e.imprimirFim = false;
        e.resultado = false;
    }
    return true;
}

void TF_eDocImpressaoBoleto::PreencheTitulo(TgbTitulo& titulo, const Execucao& e) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    const core::Variant local = q.FieldByName("LOCAL_PAGAMENTO").AsVariant();
    titulo.LocalPagamento = !local.IsNull() ? local.AsString()
                            : Codigo_Banco == 341 ? "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"
                                                  : Texto(q, "CIDADE");
    titulo.Cedente.LinhaDigitavelRecibPagador = Texto(q, "LINHA_DIGITAVEL_RECIB_PAGADOR");
    titulo.DataVencimento = q.FieldByName("DATA_VENCIMENTO").AsDateTime();
    titulo.DataJuliana = Texto(q, "VENCIMENTO_JULIANO");
    titulo.Parcela = Texto(q, "PARCELA");
    titulo.TipoIdentificadorBoleto = Inteiro(q, "TIPO_IDENTIFICADOR_BOLETO");
    titulo.CobrancaRegistrada = Inteiro(q, "COBRANCA_REGISTRADA");
    const int banco = static_cast<int>(Codigo_Banco);
    titulo.Cedente.ContaBancaria.Banco.SetCodigo(banco == 107 || banco == 741 ? "237" : Texto(q, "CODIGO_BANCO"));
    const std::string nomeCedente = Texto(q, "NOME_CEDENTE");
    titulo.Cedente.Nome = banco == 604 && !e.laser ? Texto(q, "NOME_BENEFICIARIO")
                          : !nomeCedente.empty() ? nomeCedente
                          : Q_DadosCedente->IsEmpty() ? std::string()
                                                      : Texto(*Q_DadosCedente, "CEDENTE");
    if (Inteiro(q, "IMPRIME_ENDERECO_CEDENTE") == 1) titulo.Cedente.EnderecoCedente = Texto(q, "ENDERECO_CEDENTE");
    titulo.Cedente.IdentificacaoEmpresa = Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
    titulo.Cedente.CodigoEmpresaBanco = Texto(q, "CODIGO_EMPRESA_BANCO");
    const auto codigo = [&](const char* campo, const char* formato) {
        return core::text::FormatFloat(formato, Numero(q, campo));
    };
    if (banco == 707 && !e.laser) {
        titulo.Cedente.CodigoCedente = codigo("CODIGO_CEDENTE_DAYCOVAL", "000000000");
        titulo.Cedente.DigitoCodigoCedente = Texto(q, "DIGITO_CEDENTE_DAYCOVAL");
        titulo.Cedente.CodigoConvenio = Texto(q, "OPERACAO_DAYCOVAL");
    } else {
        const bool curto = banco == 33 && !e.laser && core::text::Length(Texto(q, "CODIGO_CEDENTE")) <= 7;
        titulo.Cedente.CodigoCedente = codigo("CODIGO_CEDENTE", curto ? "0000000" : "000000000");
        titulo.Cedente.DigitoCodigoCedente = Texto(q, "DIGITO_CEDENTE");
        titulo.Cedente.CodigoConvenio = Texto(q, banco == 224 && !e.laser ? "OPERACAO_DAYCOVAL" : "CODIGO_EMPRESA_BANCO");
    }
    if (!e.laser) titulo.Cedente.Cedente7posicoes = banco == 104 && core::text::Length(Texto(q, "CODIGO_CEDENTE")) == 7;
    if (banco == 246 || banco == 643) titulo.Cedente.CodigoConvenio = Texto(q, "CODIGO_CONVENIO_PAGAMENTO");
    titulo.AceiteDocumento = Texto(q, "ACEITE_COBRANCA") == "S" ? adSim : adNao;
    titulo.DataDocumento = q.FieldByName("DATA_EMISSAO").AsDateTime();
    titulo.NumeroDocumento = AjustaNomeArquivo(Texto(q, "NUMERO_TITULO"));
    titulo.DataProcessamento = core::Clock::Now();
    titulo.NossoNumero = NumeroBoletoTitulo;
    titulo.Carteira = boleto::CarteiraBoleto(banco, q.FieldByName("CARTEIRA_IMPRESSAO").AsVariant(), Texto(q, "CARTEIRA"),
                                             Inteiro(q, "COBRANCA_REGISTRADA"), Inteiro(q, "TIPO_COBRANCA_CARTEIRA"),
                                             Metodo_Faturamento);
    PreencheContas(titulo, e.laser);
    PreenchePessoas(titulo);
    PreencheValores(titulo, e);
    if (!Q_ParametrosFinanceiro->IsEmpty())
        titulo.ImprimeComprovanteEntrega =
            Q_ParametrosFinanceiro->FieldByName("IMPRIME_COMPROVANTE_ENTREGA").AsInteger() == 1 ? aSim : aNao;
}

void TF_eDocImpressaoBoleto::PreencheContas(TgbTitulo& titulo, bool laser) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    const db::Query& a = *Q_AgenciaBoleto;
    TgbContaBancaria& c = titulo.Cedente.ContaBancaria;
    c.NumeroConta = Texto(q, "CONTA_CORRENTE_DEFAULT");
    c.DigitoConta = Texto(q, "DIGITO_CONTA_CORRENTE_DEFAULT");
    c.TipoConta = Texto(q, "TIPO_CONTA");
    c.BancoCorrespondente = Banco_Correspondente.IsNull() ? std::string() : Banco_Correspondente.AsString();
    c.UsoBanco = Texto(q, "USO_BANCO_COBRANCA");
    c.ImprimirDigitoBoleto = Inteiro(q, "IMPRIME_DIGITO_VERIFICADOR");
    c.CIP = Texto(q, "CIP");
    c.NossoNumeroRegraPadrao = Inteiro(q, "NOSSO_NUMERO_REGRA_PADRAO");
    const std::string responsabilidade = Texto(q, "BOLETO_RESPONSABILIDADE");
    c.BoletoResponsabilidade = responsabilidade.empty() ? "B" : responsabilidade;
    if (Codigo_Banco == 453) {
        const std::string id = Texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
        c.TipoContrato = core::text::Copy(id, 5, 2);
        c.NumeroContrato = core::text::Copy(id, 7, 7);
        c.DigitoContrato = core::text::Copy(id, 14, 1);
    }
    c.CodigoAgencia = Texto(a, "CODIGO_AGENCIA_DEFAULT");
    c.DigitoAgencia = Texto(a, "DIGITO_AGENCIA_DEFAULT");
    c.CodigoAgenciaCorrespondente = Texto(a, "CODIGO_AGENCIA_CORRESPONDENTE");
    c.DigitoAgenciaCorrespondente = Texto(a, "DIGITO_AGENCIA_CORRESPONDENTE");
    c.NumeroContaCorrespondente = Texto(a, "NUMERO_CONTA_CORRESPONDENTE");
    c.DigitoContaCorrespondente = Texto(a, "DIGITO_CONTA_CORRESPONDENTE");
    c.PostoAgencia = Texto(a, "POSTO_AGENCIA");
    Q_AgenciaBoleto->Close();
    if (laser) return;
    V_PostoAgencia = c.PostoAgencia;
    V_DadosAgenciaBoleto = c.CodigoAgencia + "|" + c.DigitoAgencia + "|" + c.CodigoAgenciaCorrespondente + "|" +
                           c.DigitoAgenciaCorrespondente + "|" + c.NumeroContaCorrespondente + "|" +
                           c.DigitoContaCorrespondente;
}

void TF_eDocImpressaoBoleto::PreenchePessoas(TgbTitulo& titulo) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    const db::Query& d = *Q_DadosCedente;
    const bool comDados = !d.IsEmpty();
    if (titulo.Cedente.ContaBancaria.BancoCorrespondente == "320" && comDados) {
        titulo.Cedente.RazaoSocial = Texto(d, "CEDENTE");
        titulo.Cedente.NumeroCPFCGC = DocumentoQuinzeDigitos(Texto(d, "CGC"));
        titulo.Cedente.Endereco.Rua = Texto(d, "ENDERECO");
        titulo.Cedente.Endereco.CEP = core::text::Copy(Texto(d, "CEP"), 1, 8);
        titulo.Cedente.Endereco.Bairro = Texto(d, "BAIRRO");
        titulo.Cedente.Endereco.Cidade = Texto(d, "CIDADE");
        titulo.Cedente.Endereco.Estado = core::text::Copy(Texto(d, "UF"), 1, 2);
    }
    if (titulo.Cedente.ContaBancaria.Banco.Codigo() == "399" && Inteiro(q, "COBRANCA_REGISTRADA") == 0) {
        titulo.Cedente.Endereco.Rua = Texto(q, "ENDERECO_CEDENTE");
        titulo.Cedente.Endereco.Complemento = Texto(q, "COMPLEMENTO_CEDENTE");
    }
    titulo.Sacado.Nome = Texto(q, "NOME_CLIENTE");
    if (Texto(q, "TIPO_INSCRICAO") == "F") {
        titulo.Sacado.TipoInscricao = tiPessoaFisica;
        titulo.Sacado.NumeroCPFCGC = Texto(q, "CNPJ_CLIENTE");
    } else {
        titulo.Sacado.TipoInscricao = tiPessoaJuridica;
        titulo.Sacado.NumeroCPFCGC = DocumentoQuinzeDigitos(Texto(q, "CNPJ_CLIENTE"));
    }
    titulo.Sacado.Endereco.Rua = Texto(q, "ENDERECO");
    titulo.Sacado.Endereco.CEP = core::text::Copy(Texto(q, "CEP"), 1, 8);
    titulo.Sacado.Endereco.Bairro = Texto(q, "BAIRRO");
    titulo.Sacado.Endereco.Cidade = Texto(q, "CIDADE");
    titulo.Sacado.Endereco.Estado = core::text::Copy(Texto(q, "UF"), 1, 2);
    if (!Banco_Correspondente.IsNull() || Inteiro(q, "IMPRIME_SACADOR_AVALISTA") == 1) {
        titulo.SacadoAvalista.Nome = Texto(q, "SACADOR_AVALISTA");
        titulo.SacadoAvalista.NumeroCPFCGC = boleto::FormatarCpfCnpj(Texto(q, "SACADOR_AVALISTA_CNPJ"));
    }
}

void TF_eDocImpressaoBoleto::PreencheValores(TgbTitulo& titulo, const Execucao& e) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    titulo.ValorDocumento = Numero(q, "VALOR");
    if (e.opcaoValor == 2) return;
    const bool abatimento =
        Metodo_Faturamento == "METODO_C" || Metodo_Faturamento == "METODO_H" || Metodo_Faturamento == "METODO_E";
    if (abatimento) {
        titulo.ValorAbatimento = Numero(q, "VALOR_DESCONTO");
        if (Metodo_Faturamento == "METODO_E") titulo.DataAbatimento = q.FieldByName("DATA_DESCONTO").AsDateTime();
    } else {
        titulo.DataDesconto = q.FieldByName("DATA_DESCONTO").AsDateTime();
        titulo.ValorDesconto = Numero(q, "VALOR_DESCONTO");
    }
    titulo.ValorMoraJuros = Calculo_Mora == "METODO_C" ? Numero(q, "MORA_DIARIA") / 100 * Numero(q, "VALOR")
                                                       : Numero(q, "MORA_DIARIA");
}

std::string TF_eDocImpressaoBoleto::PreencheInstrucoes(TgbTitulo& titulo, const Execucao& e) {
    const db::Query& q = *Q_Impressao_Boleto_Laser;
    boleto::DadosInstrucoes d;
    const std::string correspondente = titulo.Cedente.ContaBancaria.BancoCorrespondente;
    double bancoObservacao = Codigo_Banco;
    if (!correspondente.empty() && !core::text::TryStrToFloat(correspondente, bancoObservacao)) bancoObservacao = 0;
    d.observacao = boleto::LeObservacaoBanco(bancoObservacao, Numero(q, "SEQ_CONTA_CORRENTE_DEFAULT"));
    if (!e.laser) V_ObservacaoBoleto = d.observacao.texto.IsNull() ? std::string() : d.observacao.texto.AsString();
    d.bancoCorrespondente = correspondente;
    d.codigoBanco = static_cast<int>(Codigo_Banco);
    d.especieBoleto = Texto(q, "ESPECIE_BOLETO");
    d.metodoFaturamento = Metodo_Faturamento;
    d.empresaLocal = Inteiro(q, "EMPRESA_LOCAL");
    d.valor = Numero(q, "VALOR");
    d.cnpjCedente = Q_DadosCedente->IsEmpty() ? std::string() : Texto(*Q_DadosCedente, "CGC");
    d.clienteRepresentante = Texto(q, "CODIGO_CLIENTE_REPRESENTANTE");
    d.notaSaida = Numero(q, "NOTA_SAIDA");
    d.multaEspecie = q.FieldByName("MULTA").AsVariant();
    d.opcaoValor = e.opcaoValor;
    d.laser = e.laser;
    boleto::ValoresObservacao v;
    boleto::LeDocumentosTitulo(Seq_Titulo, v);
    v.descontoAbatimento = Numero(q, "DESCONTO_ABATIMENTO");
    v.valorMulta = Numero(q, "VALOR_MULTA");
    v.multa = Numero(q, "MULTA");
    v.moraDiaria = Numero(q, "MORA_DIARIA");
    v.percentualMoraDiaria = Numero(q, "PERCENTUAL_MORA_DIARIA");
    v.valorDesconto = Numero(q, "VALOR_DESCONTO");
    v.desconto = Numero(q, "DESCONTO");
    v.diasProtesto = Numero(q, "DIAS_PROTESTO");
    v.dataDesconto = q.FieldByName("DATA_DESCONTO").AsVariant();
    v.dataProtesto = q.FieldByName("DATA_PROTESTO").AsVariant();
    boleto::MarcadoresAchados achados;
    const std::string observacao = boleto::MontaInstrucoes(titulo, d, v, achados);
    ObservacaoValorAbatimento = achados.valorAbatimento;
    ObservacaoDiasProtesto = achados.diasProtesto;
    const bool usaAbatimento = !Q_Parametros->IsEmpty() &&
                               Q_Parametros->FieldByName("DESCONTO_ABATIMENTO_BOLETO").AsInteger() == 1 &&
                               ObservacaoValorAbatimento == 0;
    titulo.DescontoAbatimento = usaAbatimento ? Numero(q, "DESCONTO_ABATIMENTO") : 0.0;
    return observacao;
}
