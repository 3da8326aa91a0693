#include "finance/slips/emissao/InstrucoesBoleto.h"

#include <memory>

#include "platform/core/Text.h"
#include "finance/slips/emissao/Consulta.h"
#include "platform/db/Query.h"

namespace boleto {

namespace {

std::string Valor(double v) { return core::text::FormatFloat("####0.00", v); }
std::string Data(const core::Variant& v) {
    return v.IsNull() ? std::string() : core::text::FormatDateTime("dd/mm/yyyy", v.AsDateTime());
}

// Replaces every occurrence; true when there was one.
bool Troca(std::string& texto, const std::string& marcador, const std::string& valor) {
    if (texto.find(marcador) == std::string::npos) return false;
    texto = core::text::StringReplaceAll(texto, marcador, valor);
    return true;
}

std::string Abatimento(const ValoresObservacao& v, int geraPadrao, int opcaoValor) {
    const std::string valor = core::text::FormatFloat(",0.00", v.descontoAbatimento);
    if (geraPadrao != 1) return valor;
    if (v.descontoAbatimento <= 0 || opcaoValor != 0) return "";
    return " Conceder Abatimento de R$" + valor + " sobre o Valor do Título";
}

std::string Protesto(const ValoresObservacao& v, int geraPadrao) {
    const std::string dias = core::text::FloatToStr(v.diasProtesto);
    if (geraPadrao != 1) return dias;
    if (v.diasProtesto <= 0) return "";
    return "Sujeito a Protesto após " + dias + " dias do Vencimento";
}

std::string PrimeiroValor(const std::string& sql, double titulo) {
    auto q = NovaConsulta(sql);
    q->ParamByName("TITULO").SetAsFloat(titulo);
    q->Open();
    return q->IsEmpty() ? std::string() : q->Fields(0).AsString();
}

void FixosDoMetodo(TgbTitulo& t, const DadosInstrucoes& d, bool comObservacao, const MarcadoresAchados& achados) {
    core::StringList& l = t.Instrucoes;
    const bool banco320 = d.bancoCorrespondente == "320";
    const std::string cobrarMulta = "Apos o vencimento cobrar " + d.multaEspecie.AsString() + "%";
    if (d.metodoFaturamento == "METODO_B" && d.empresaLocal == 1) {
        l.Add("  ");
        if (!d.laser) {
            l.Add(d.valor > 300 ? "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO" : "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
            l.Add("  ");
        }
        l.Add("C.N.P.J./CEDENTE - " + d.cnpjCedente);
        l.Add("  ");
        if (!comObservacao) {
            l.Add("  ");
            l.Add("  ");
        }
        l.Add("(" + d.clienteRepresentante + ") (NF: " + core::text::FloatToStr(d.notaSaida) + ")");
    } else if (d.metodoFaturamento == "METODO_E" && !comObservacao && d.notasFaturadas) {
        t.EspecieDocumento = edFatura;
        l.Add(cobrarMulta);
        if (d.codigoBanco == 453) {
            l.Add("Sujeito a protesto apos 05 dias do vencimento");
        } else if (!banco320) {
            l.Add("Sujeito a protesto apos 03 dias do vencimento");
            l.Add("***Ordem de pagamento nao quita o boleto***");
        }
    } else if (d.metodoFaturamento == "METODO_E" && !comObservacao) {
        if (d.codigoBanco == 453) {
            t.EspecieDocumento = edFatura;
            if (d.opcaoValor != 2) l.Add(cobrarMulta);
            l.Add("Sujeito a protesto apos 05 dias do vencimento");
        } else if (!banco320) {
            t.EspecieDocumento = edFatura;
            if (d.laser) {
                l.Add(cobrarMulta);
                if (achados.diasProtesto == 0) l.Add("Sujeito a protesto apos 03 dias do vencimento");
                l.Add("***Ordem de pagamento nao quita o boleto***");
            } else if (d.codigoBanco != 1) {
                if (d.opcaoValor != 2) l.Add(cobrarMulta);
                l.Add("***Ordem de pagamento nao quita o boleto***");
                if (achados.diasProtesto == 0) l.Add("Sujeito a protesto apos 03 dias do vencimento");
            }
        }
    } else if (d.metodoFaturamento == "METODO_H" && d.codigoBanco == 107) {
        t.EspecieDocumento = edFatura;
        if (d.opcaoValor != 2)
            l.Add("Após o vencimento cobrar R$" + core::text::FormatFloat(",0.00", d.multaEspecie.IsNull() ? 0 : d.multaEspecie.AsFloat() * d.valor) +
                  " diários, referentes a mora.");
        l.Add("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }
}

}  // namespace

std::string SubstituiMarcadores(std::string texto, const ValoresObservacao& v, int geraPadrao, int opcaoValor,
                                MarcadoresAchados& achados) {
    Troca(texto, "<numero nota>", v.notaSaida);
    Troca(texto, "<numero pedido>", v.numeroPedido);
    Troca(texto, "<codigo cliente>", v.codigoCliente);
    Troca(texto, "<codigo agente>", v.codigoAgente);
    achados.valorAbatimento = Troca(texto, "<valor abatimento>", Abatimento(v, geraPadrao, opcaoValor)) ? 1 : 0;
    Troca(texto, "<valor_multa>", Valor(v.valorMulta));
    achados.diasProtesto = Troca(texto, "<dias protesto>", Protesto(v, geraPadrao)) ? 1 : 0;
    Troca(texto, "<valor multa>", Valor(v.valorMulta));
    Troca(texto, "<multa>", Valor(v.multa));
    Troca(texto, "<percentual multa>", Valor(v.multa));
    Troca(texto, "<valor mora diaria>", Valor(v.moraDiaria));
    Troca(texto, "<percentual mora diaria>", Valor(v.percentualMoraDiaria));
    Troca(texto, "<valor desconto>", Valor(v.valorDesconto));
    Troca(texto, "<percentual desconto>", Valor(v.desconto));
    Troca(texto, "<data desconto>", Data(v.dataDesconto));
    Troca(texto, "<data protesto>", Data(v.dataProtesto));
    return texto;
}

std::string SubstituiMarcadoresNotaFaturada(std::string texto, const ValoresObservacao& v) {
    Troca(texto, "<numero nota>", v.notaSaida);
    Troca(texto, "<numero pedido>", v.numeroPedido);
    Troca(texto, "<codigo cliente>", v.codigoCliente);
    Troca(texto, "<codigo agente>", v.codigoAgente);
    Troca(texto, "<valor abatimento>", Abatimento(v, 1, 0));
    Troca(texto, "<valor_multa>", core::text::FloatToStr(v.valorMulta));
    return texto;
}

ObservacaoBanco LeObservacaoBanco(double banco, double conta) {
    auto q = NovaConsulta(
        "SELECT DECODE(CC.UTILIZA_OBSERVACAO_BOLETO, 1, CC.OBSERVACAO_BOLETO, B.OBSERVACAO_BOLETO) OBSERVACAO_BOLETO,"
        " DECODE(CC.UTILIZA_OBSERVACAO_BOLETO, 1, NVL(CC.GERAR_OBS_PADRAO_VARIAVEIS, 0), 0) GERAR_OBS_PADRAO_VARIAVEIS"
        " FROM ORVEX_FIN.BANCO B, ORVEX_FIN.CONTA_CORRENTE CC"
        " WHERE B.CODIGO_BANCO = :BANCO AND CC.SEQUENCIAL_CONTA_CORRENTE (+) = :SEQUENCIAL_CONTA_CORRENTE");
    q->ParamByName("BANCO").SetAsFloat(banco);
    q->ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(conta);
    q->Open();
    ObservacaoBanco o;
    if (q->IsEmpty()) return o;
    o.texto = q->FieldByName("OBSERVACAO_BOLETO").AsVariant();
    o.geraPadrao = q->FieldByName("GERAR_OBS_PADRAO_VARIAVEIS").AsInteger();
    return o;
}

void LeDocumentosTitulo(double titulo, ValoresObservacao& v) {
    v.notaSaida = PrimeiroValor(
        "SELECT N.NOTA_SAIDA FROM ORVEX_FIN.RELACIONAMENTO_TITULO_RECEBER R, ORVEX_MAT.NOTA_SAIDA N"
        " WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO AND N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA",
        titulo);
    v.numeroPedido = PrimeiroValor(
        "SELECT P.NUMERO_PEDIDO FROM ORVEX_FIN.TITULO_RECEBER T, ORVEX_VEN.PEDIDO P"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO AND P.SEQUENCIAL_PEDIDO = T.SEQUENCIAL_PEDIDO",
        titulo);
    v.codigoCliente = PrimeiroValor(
        "SELECT CODIGO_CLIENTE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO", titulo);
    v.codigoAgente = PrimeiroValor(
        "SELECT CODIGO_REPRESENTANTE FROM ORVEX_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO", titulo);
}

std::string MontaInstrucoes(TgbTitulo& titulo, const DadosInstrucoes& d, const ValoresObservacao& v,
                            MarcadoresAchados& achados) {
    titulo.GeraObsevacaoPadraoVariaveis = 0;
    titulo.Instrucoes.Clear();
    achados = MarcadoresAchados{};
    std::string observacao;
    const bool comObservacao = !d.observacao.texto.IsNull();
    const int opcaoValor = d.laser ? 0 : d.opcaoValor;
    if (comObservacao) {
        if (d.bancoCorrespondente != "320") titulo.Instrucoes.Add("  ");
        titulo.GeraObsevacaoPadraoVariaveis = d.observacao.geraPadrao;
        observacao = d.notasFaturadas ? SubstituiMarcadoresNotaFaturada(d.observacao.texto.AsString(), v)
                                      : SubstituiMarcadores(d.observacao.texto.AsString(), v, d.observacao.geraPadrao,
                                                            opcaoValor, achados);
        titulo.Instrucoes.Add(observacao);
    }
    const std::string especie = core::text::Trim(d.especieBoleto);
    if (especie == "DM") titulo.EspecieDocumento = edDuplicataMercantil;
    else if (especie == "DMI") titulo.EspecieDocumento = edDuplicataMercantialIndicacao;
    DadosInstrucoes fixos = d;
    fixos.opcaoValor = opcaoValor;
    FixosDoMetodo(titulo, fixos, comObservacao, achados);
    if (opcaoValor == 2) {
        titulo.Instrucoes.Add("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.");
        titulo.Instrucoes.Add("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
    }
    return observacao;
}

std::array<std::string, 8> LinhasHistorico(const std::string& observacao, const core::StringList& instrucoes) {
    std::array<std::string, 8> linhas;
    std::string texto;
    for (char c : observacao)
        if (c != '\r' && c != '\n') texto += c;
    if (core::text::Trim(texto).empty()) {
        for (int i = 0; i < 8 && i < instrucoes.Count(); ++i) linhas[static_cast<size_t>(i)] = core::text::Copy(instrucoes[i], 1, 70);
        return linhas;
    }
    for (auto& linha : linhas) {
        if (core::text::Trim(texto).empty()) break;
        const size_t ponto = texto.find('.');
        // the text after the last "." is one more sentence
        const size_t fim = ponto == std::string::npos ? texto.size() : ponto + 1;
        linha = core::text::Copy(core::text::Trim(texto.substr(0, fim)), 1, 70);
        texto.erase(0, fim);
    }
    return linhas;
}

}  // namespace boleto
