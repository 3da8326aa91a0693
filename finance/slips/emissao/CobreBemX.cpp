#include "finance/slips/emissao/CobreBemX.h"

#include <optional>

#include "finance/slips/emissao/Consulta.h"
#include "finance/slips/emissao/InstrucoesBoleto.h"
#include "framework/Funcoes.h"
#include "framework/Modulo.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Automacao.h"
#include "platform/os/Os.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace boleto {

namespace {

using Objeto = std::shared_ptr<os::AutomationObject>;

std::optional<ConfiguracaoCobreBemX>& Configuracao() {
    static std::optional<ConfiguracaoCobreBemX> c;
    return c;
}

core::Variant Texto(const std::string& s) { return core::Variant(s); }
core::Variant Inteiro(int v) { return core::Variant(int64_t{v}); }
std::string Campo(const db::DataSet& t, const char* nome) { return t.FieldByName(nome).AsString(); }
double Numero(const db::DataSet& t, const char* nome) {
    const core::Variant v = t.FieldByName(nome).AsVariant();
    return v.IsNull() ? 0 : v.AsFloat();
}
std::string Data(const core::DateTime& d) { return core::text::FormatDateTime("dd/mm/yyyy", d); }

[[noreturn]] void Recusa(const std::string& texto) {
    ui::MessageDlg(texto, ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    throw core::Abort();
}

void ConfigurarContaCobreBemX(os::AutomationObject& conta, const db::DataSet& t, const ContextoCobreBemX& ctx) {
    if (ctx.caminhoImagens.IsNull()) Recusa("É necessário informar o caminho das imagens nos Parâmetros Financeiro! ");
    auto agencia = NovaConsulta(
        "SELECT CC.CODIGO_AGENCIA CODIGO_AGENCIA_DEFAULT, AG.DIGITO_AGENCIA DIGITO_AGENCIA_DEFAULT"
        " FROM ORVEX_FIN.CONTA_CORRENTE CC, ORVEX_FIN.AGENCIA AG WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"
        " AND AG.CODIGO_BANCO (+) = CC.CODIGO_BANCO AND AG.CODIGO_AGENCIA (+) = CC.CODIGO_AGENCIA");
    agencia->ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetValue(t.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsVariant());
    agencia->Open();
    conta.Set("CodigoAgencia", Texto(agencia->FieldByName("CODIGO_AGENCIA_DEFAULT").AsString()));
    const std::string digito = core::text::Trim(agencia->FieldByName("DIGITO_AGENCIA_DEFAULT").AsString());
    if (!digito.empty())
        conta.Set("CodigoAgencia", Texto(conta.Get("CodigoAgencia").AsString() + "-" + agencia->FieldByName("DIGITO_AGENCIA_DEFAULT").AsString()));
    conta.Set("NumeroContaCorrente",
              Texto(Campo(t, "CONTA_CORRENTE_DEFAULT") + "-" + Campo(t, "DIGITO_CONTA_CORRENTE_DEFAULT")));
    conta.Set("CodigoCedente", Texto(core::text::Trim(Campo(t, "CODIGO_CEDENTE_FORMATADO"))));
    conta.Set("InicioNossoNumero", Texto("1"));
    conta.Set("FimNossoNumero", Texto("4"));
    conta.Set("ProximoNossoNumero", Texto("2"));

    const ConfiguracaoCobreBemX& cfg = ConfiguracaoComponente();
    auto padroes = conta.Object("PadroesBoleto");
    auto email = padroes->Object("PadroesBoletoEmail");
    auto smtp = email->Object("SMTP");
    smtp->Set("Servidor", Texto(cfg.servidorSmtp.empty() ? os::ComputerName() : cfg.servidorSmtp));
    smtp->Set("Porta", Inteiro(25));
    smtp->Set("Usuario", Texto(cfg.usuario));
    smtp->Set("Senha", Texto(cfg.senha));
    email->Set("URLImagensCodigoBarras", Texto(cfg.urlBase + "/imagenscbe/"));
    email->Set("URLLogotipo", Texto(cfg.urlBase + "/banners/BannerCBE.gif"));
    auto mensagem = email->Object("PadroesEmail");
    mensagem->Set("Assunto", Texto("Boleto de Cobrança"));
    auto de = mensagem->Object("EmailFrom");
    de->Set("Endereco", Texto(Campo(t, "EMAIL_FINANCEIRO")));
    de->Set("Nome", Texto(Campo(t, "NOME_EMPRESA")));
    mensagem->Set("FormaEnvio", Inteiro(0));

    std::string caminho = ctx.caminhoImagens.AsString();
    if (caminho.empty() || caminho.back() != '\\') caminho += '\\';
    auto impresso = padroes->Object("PadroesBoletoImpresso");
    impresso->Set("CaminhoImagensCodigoBarras", Texto(caminho));
    impresso->Set("ArquivoLogotipo", Texto(caminho + "BannerCBX.gif"));
    impresso->Set("MargemSuperior", Inteiro(3));
}

ValoresObservacao ValoresDoTitulo(const db::DataSet& t) {
    ValoresObservacao v;
    LeDocumentosTitulo(Numero(t, "SEQUENCIAL_TITULO_RECEBER"), v);
    v.descontoAbatimento = Numero(t, "DESCONTO_ABATIMENTO");
    v.valorMulta = Numero(t, "VALOR_MULTA");
    v.multa = Numero(t, "MULTA");
    v.moraDiaria = Numero(t, "MORA_DIARIA");
    v.percentualMoraDiaria = Numero(t, "PERCENTUAL_MORA_DIARIA");
    v.valorDesconto = Numero(t, "VALOR_DESCONTO");
    v.desconto = Numero(t, "DESCONTO");
    v.diasProtesto = Numero(t, "DIAS_PROTESTO");
    v.dataDesconto = t.FieldByName("DATA_DESCONTO").AsVariant();
    v.dataProtesto = t.FieldByName("DATA_PROTESTO").AsVariant();
    return v;
}

void PreencherDocumentoCobreBemX(os::AutomationObject& conta, const db::DataSet& t, const ContextoCobreBemX& ctx) {
    auto documentos = conta.Object("DocumentosCobranca");
    documentos->Call("Clear");
    auto impresso = conta.Object("PadroesBoleto")->Object("PadroesBoletoImpresso");
    const std::string html = HTMLBoletoCobreBemX(Numero(t, "CODIGO_BANCO"));
    if (!html.empty()) {
        impresso->Set("LayoutBoleto", Texto("PadraoReciboPersonalizado"));
        impresso->Set("HTMLReciboPersonalizado", Texto(html));
    } else {
        impresso->Set("LayoutBoleto", Texto("CarnetReciboTopo"));
    }
    auto doc = documentos->CallObject("Add");
    doc->Set("NumeroDocumento", Texto(AjustaNomeArquivo(Campo(t, "NUMERO_DOCUMENTO"))));
    doc->Set("NomeSacado", Texto(Campo(t, "NOME_CLIENTE")));
    doc->Set(Campo(t, "TIPO_INSCRICAO") != "F" ? "CNPJSacado" : "CPFSacado", Texto(Campo(t, "CNPJ_CLIENTE")));
    doc->Set("EnderecoSacado", Texto(Campo(t, "ENDERECO")));
    doc->Set("BairroSacado", Texto(Campo(t, "BAIRRO")));
    doc->Set("CidadeSacado", Texto(Campo(t, "CIDADE")));
    doc->Set("EstadoSacado", Texto(Campo(t, "UF")));
    doc->Set("CepSacado", Texto(Campo(t, "CEP")));
    const core::DateTime hoje = core::Clock::Today();
    doc->Set("DataDocumento", Texto(Data(hoje)));
    if (!t.FieldByName("DATA_VENCIMENTO").IsNull())
        doc->Set("DataVencimento", Texto(Data(t.FieldByName("DATA_VENCIMENTO").AsDateTime())));
    doc->Set("DataProcessamento", Texto(Data(hoje)));
    doc->Set("ValorDocumento", core::Variant(Numero(t, "VALOR")));
    const bool moraPercentual = ctx.calculoMora == "METODO_C";
    doc->Set(moraPercentual ? "PercentualJurosDiaAtraso" : "ValorJurosDiaAtraso", core::Variant(Numero(t, "MORA_DIARIA")));
    doc->Set(ctx.calculoMulta == "METODO_A" ? "PercentualMultaAtraso" : "valorMultaAtraso", core::Variant(Numero(t, "MULTA")));
    // The observation of this title decides the rebate, so it is filled before the rebate.
    const double banco = ctx.bancoCorrespondente.empty() ? ctx.codigoBanco : core::Variant(ctx.bancoCorrespondente).AsFloat();
    const ObservacaoBanco obs = LeObservacaoBanco(banco, Numero(t, "SEQ_CONTA_CORRENTE_DEFAULT"));
    MarcadoresAchados achados;
    const std::string instrucoes =
        obs.texto.IsNull() ? std::string() : SubstituiMarcadores(obs.texto.AsString(), ValoresDoTitulo(t), obs.geraPadrao, 0, achados);
    const bool abate = ctx.descontoAbatimentoBoleto == 1 && achados.valorAbatimento == 0;
    doc->Set("ValorDesconto", core::Variant(abate ? Numero(t, "DESCONTO_ABATIMENTO") : 0.0));
    // the percentage set under METODO_C reaches the component
    if (!moraPercentual) doc->Set("PercentualJurosDiaAtraso", core::Variant(0.0));
    doc->Set("ValorOutrosAcrescimos", core::Variant(0.0));
    auto padroesDoc = doc->Object("PadroesBoleto");
    padroesDoc->Set("Demonstrativo", Texto(""));
    padroesDoc->Set("InstrucoesCaixa", Texto(instrucoes));
    auto email = doc->Object("EnderecosEmailSacado")->CallObject("Add");
    email->Set("Nome", doc->Get("NomeSacado"));
    email->Set("Endereco", Texto(""));
    auto controle = doc->Object("ControleProcessamentoDocumento");
    controle->Set("Imprime", Inteiro(0));
    controle->Set("EnviaEmail", Inteiro(0));
    controle->Set("GravaRemessa", Inteiro(0));
    const std::string nosso = ctx.numeroBoletoTitulo;
    doc->Set("NossoNumero", Texto(nosso));
    const core::Variant mascara = conta.Get("MascaraNossoNumero");
    if (!nosso.empty() && static_cast<double>(core::text::Length(nosso)) < (mascara.IsNull() ? 0 : mascara.AsFloat()) + 1)
        doc->Set("CalculaDacNossoNumero", core::Variant(true));
    if (nosso.empty() || core::Variant(nosso).AsFloat() == 0) Recusa("Nosso Número em branco ou Inválido (" + nosso + ")");
}

}  // namespace

const ConfiguracaoCobreBemX& ConfiguracaoComponente() {
    if (!Configuracao()) {
        ConfiguracaoCobreBemX c;
        auto le = [](const char* nome, std::string& destino) {
            const std::string v = os::GetEnv(nome);
            if (!v.empty()) destino = v;
        };
        le("ORVEX_COBREBEMX_SMTP", c.servidorSmtp);
        le("ORVEX_COBREBEMX_USUARIO", c.usuario);
        le("ORVEX_COBREBEMX_SENHA", c.senha);
        le("ORVEX_COBREBEMX_URL", c.urlBase);
        Configuracao() = c;
    }
    return *Configuracao();
}

void DefineConfiguracaoComponente(const ConfiguracaoCobreBemX& c) { Configuracao() = c; }

std::string HTMLBoletoCobreBemX(double banco) {
    auto q = NovaConsulta("SELECT B.HTML_BOLETO_COBREBEMX FROM ORVEX_FIN.BANCO B WHERE B.CODIGO_BANCO = :BANCO"
                          " AND B.HTML_BOLETO_COBREBEMX IS NOT NULL");
    q->ParamByName("BANCO").SetAsFloat(banco);
    q->Open();
    return q->IsEmpty() ? std::string() : q->Fields(0).AsString();
}

std::shared_ptr<os::AutomationObject> ImprimirCobreBemX(const db::DataSet& titulo, const ContextoCobreBemX& ctx) {
    auto conta = os::CreateOleObject("CobreBemX.ContaCorrente");
    ConfigurarContaCobreBemX(*conta, titulo, ctx);
    PreencherDocumentoCobreBemX(*conta, titulo, ctx);
    conta->Call("ImprimeBoletosSemPreview");
    return conta;
}

}  // namespace boleto
