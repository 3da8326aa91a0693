// Species, series and number of a manual invoice from its category: the server's NF-e
// counter, the invoice's own key or the highest number the company's invoices already carry.
#include <string>

#include "framework/ORVEX.h"
#include "invoices/outgoing/NotaAvulsa.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "framework/Modulo.h"

namespace nota_avulsa_numeracao {

std::string Campo(db::DataSet& d, const char* nome) {
    const db::Field* f = d.FindField(nome);
    return f ? f->AsString() : std::string();
}

double Valor(db::DataSet& d, const char* nome) {
    const db::Field* f = d.FindField(nome);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

bool Frigorifico(double empresa) {
    const std::string ramo = RamoAtividadeEmpresa(empresa);
    return ramo == "FRIG" || ramo == "SOAP";
}

std::string CalculoFaturamento() { return RetornaConfig("calculo_faturamento").AsString(); }

}  // namespace nota_avulsa_numeracao

using namespace nota_avulsa_numeracao;

double ProximoNumeroNotaAvulsa(double maior) {
    double numero = maior + 1;
    const std::string texto = std::to_string(static_cast<int64_t>(numero));
    if (texto.size() > 6 && texto.compare(texto.size() - 6, 6, "000000") == 0) numero += 1;
    return numero;
}

double TF_Nota_Avulsa::MaiorNumero(const BuscaNumero& busca, double empresa) {
    // Only fixed pieces change the text; every value is bound.
    auto filtro = [&](const std::string& especie, const std::string& serie, const char* sufixo) {
        std::string f;
        if (!especie.empty())
            f += busca.maiusculas ? std::string(" AND UPPER(ESPECIE) = UPPER(:ESPECIE_") + sufixo + ")"
                                  : std::string(" AND ESPECIE = :ESPECIE_") + sufixo;
        if (!serie.empty()) f += std::string(" AND SERIE = :SERIE_") + sufixo;
        return f;
    };
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT GREATEST(NVL((SELECT MAX(NOTA_SAIDA) FROM ORVEX_MAT.NOTA_SAIDA WHERE CODIGO_EMPRESA = :codigo_empresa" +
        filtro(busca.especieSaida, busca.serieSaida, "S") +
        "), 0), NVL((SELECT MAX(NOTA_ENTRADA) FROM ORVEX_MAT.NOTA_ENTRADA WHERE CODIGO_EMPRESA = :codigo_empresa"
        " AND ORIGEM IN ('D', 'F')" +
        filtro(busca.especieEntrada, busca.serieEntrada, "E") + "), 0)) MAIOR FROM DUAL");
    q.ParamByName("codigo_empresa").SetAsFloat(empresa);
    if (!busca.especieSaida.empty()) q.ParamByName("ESPECIE_S").SetAsString(busca.especieSaida);
    if (!busca.serieSaida.empty()) q.ParamByName("SERIE_S").SetAsString(busca.serieSaida);
    if (!busca.especieEntrada.empty()) q.ParamByName("ESPECIE_E").SetAsString(busca.especieEntrada);
    if (!busca.serieEntrada.empty()) q.ParamByName("SERIE_E").SetAsString(busca.serieEntrada);
    q.Open();
    return q.Fields(0).AsFloat();
}

void TF_Nota_Avulsa::NumeraPelaBusca(const BuscaNumero& busca) {
    db::Query& nota = *Q_Nota_Saida;
    nota.FieldByName("NOTA_SAIDA").SetAsFloat(ProximoNumeroNotaAvulsa(MaiorNumero(busca, Empresa())));
    notaNumeradaPelaBusca_ = Valor(nota, "SEQUENCIAL_NOTA_SAIDA");
    ultimaBusca_ = busca;
}

void TF_Nota_Avulsa::ValidarCategoria_ComValidacao() {
    db::Query& nota = *Q_Nota_Saida;
    const double empresa = Empresa();
    const bool servico = editor && editor->NotaServicoEletronica() == 1;
    const bool produtorRural = editor && editor->NfeProdutorRural() == 1;
    const std::string calculo = CalculoFaturamento();
    notaNumeradaPelaBusca_ = 0;

    Q_Parametros->Close();
    Q_Parametros->ParamByName("EMPRESA").SetAsFloat(empresa);
    Q_Parametros->Open();

    // The category's own series: its flags alone are read first, so that the counter moves
    // only when its number is taken.
    const core::Variant propria = RetornaCampo("ORVEX_VEN.CATEGORIA_PEDIDO", "NVL(UTILIZA_SERIE_ESPECIFICA, 0)",
                                               "SEQUENCIAL_CATEGORIA_PEDIDO", "",
                                               nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
    auto abreNumeracao = [&](const std::string& tipo) {
        Q_NumeroNFe->Close();
        tipoNumeracao_ = tipo;
        Q_NumeroNFe->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
        Q_NumeroNFe->ParamByName("TIPO").SetAsString(tipo);
        Q_NumeroNFe->ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
        Q_NumeroNFe->Open();
    };
    struct Fecha {
        db::Query* q;
        ~Fecha() { q->Close(); }
    } fecha{Q_NumeroNFe};

    if (!servico && !propria.IsNull() && propria.AsFloat() == 1) {
        abreNumeracao("NS");
        nota.FieldByName("ESPECIE").SetValue(Q_NumeroNFe->FieldByName("ESPECIE_ESPECIFICA").Value());
        nota.FieldByName("SERIE").SetValue(Q_NumeroNFe->FieldByName("SERIE_ESPECIFICA").Value());
        nota.FieldByName("NOTA_SAIDA").SetValue(Q_NumeroNFe->FieldByName("NUMERO_NOTA").Value());
        return;
    }

    nota.FieldByName("ESPECIE").SetAsString(Campo(*Q_Parametros, servico ? "ESPECIE_NFSE" : "ESPECIE"));

    const bool seriePelosParametros =
        Frigorifico(empresa) || (calculo.empty() && (utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2)));
    if (seriePelosParametros) {
        const db::Field* serie = Q_Parametros->FindField("SERIE");
        if ((!serie || serie->IsNull()) && !servico) {
            ui::MessageDlg("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a "
                           "empresa " +
                               core::text::FormatFloat("0", empresa) + ".",
                           ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
            throw core::Abort();
        }
        nota.FieldByName("SERIE").SetAsString(Campo(*Q_Parametros, "SERIE"));
    }

    if (utiliza_nfe == 1) {
        abreNumeracao(servico ? "NFS" : produtorRural ? "NSP" : "NS");
        nota.FieldByName("NOTA_SAIDA").SetValue(Q_NumeroNFe->FieldByName("NUMERO_NOTA").Value());
        nota.FieldByName("SERIE").SetAsString(Campo(*Q_Parametros, servico ? "SERIE_NFSE" : "SERIE"));
        return;
    }

    if (calculo == "METODO_A" || calculo == "METODO_I") {
        nota.FieldByName("NOTA_SAIDA").SetAsFloat(Valor(nota, "SEQUENCIAL_NOTA_SAIDA"));
        return;
    }
    const std::string especie = Campo(*Q_Parametros, "ESPECIE");
    const std::string serie = Campo(*Q_Parametros, "SERIE");
    if (Valor(*Q_Parametros, "CONTROLA_NUMERACAO_NOTA") == 0) {
        BuscaNumero busca;
        busca.especieSaida = "NF";
        if (Frigorifico(Valor(nota, "CODIGO_EMPRESA")) || calculo.empty()) busca.serieSaida = serie;
        NumeraPelaBusca(busca);
        return;
    }
    NumeraPelaBusca(BuscaNumero{especie, serie, especie, serie, true});
    nota.FieldByName("ESPECIE").SetAsString(especie);
    nota.FieldByName("SERIE").SetAsString(serie);
}

void TF_Nota_Avulsa::ValidarCategoria_SemValidacao() {
    db::Query& nota = *Q_Nota_Saida;
    db::Query q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(
        "SELECT SERIE, ESPECIE FROM ORVEX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA");
    q.ParamByName("CATEGORIA").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
    q.Open();
    const std::string serie = q.IsEmpty() ? "" : q.FieldByName("SERIE").AsString();
    const std::string especie = q.IsEmpty() ? "" : q.FieldByName("ESPECIE").AsString();
    nota.FieldByName("ESPECIE").SetAsString(especie);
    nota.FieldByName("SERIE").SetAsString(serie);
    NumeraPelaBusca(BuscaNumero{especie, serie, especie, serie, true});
}
