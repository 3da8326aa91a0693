// The NF-e conference report: one group per note of the run, read from the NF-e views, with its
// due dates and items; previewed after the run when the company asks for it.
#include <string>
#include <utility>

#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "invoices/incoming/NFe.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Picture.h"
#include "platform/print/Report.h"

namespace {

using Campo = std::pair<const char*, const char*>;  // caption, column

// Captions over their columns, in rows of four across the page.
void Bloco(print::ReportBand& banda, db::DataSet* ds, const std::string& prefixo, double topo,
           std::initializer_list<Campo> campos) {
    int i = 0;
    for (const auto& [titulo, coluna] : campos) {
        const double x = (i % 4) * 49.0, y = topo + (i / 4) * 9.0;
        auto& l = banda.Add<print::ReportLabel>(prefixo + "L" + std::to_string(i));
        l.SetBounds(x, y, 48, 4);
        l.SetCaption(titulo);
        l.Font().size = 6;
        auto& t = banda.Add<print::ReportDBText>(prefixo + "T" + std::to_string(i));
        t.SetBounds(x, y + 4, 48, 5);
        t.SetDataSet(ds);
        t.SetDataField(coluna);
        ++i;
    }
}

// A sub-report's column captions in its header over the columns of its detail; the description
// is wider and wraps.
void Colunas(print::SubReport& sub, db::DataSet* ds, const std::string& prefixo, double topoTitulos,
             std::initializer_list<Campo> colunas) {
    double x = 0;
    for (const auto& [titulo, coluna] : colunas) {
        const bool descricao = std::string(coluna) == "DESCRICAO";
        const double largura = descricao ? 40 : (colunas.size() > 4 ? 11 : 40);
        auto& l = sub.Header().Add<print::ReportLabel>(prefixo + "L" + coluna);
        l.SetBounds(x, topoTitulos, largura, 4);
        l.SetCaption(titulo);
        auto& t = sub.Detail().Add<print::ReportDBText>(prefixo + "T" + coluna);
        t.SetBounds(x, 0, largura, 4);
        t.SetDataSet(ds);
        t.SetDataField(coluna);
        t.SetWordWrap(descricao);
        x += largura + 1;
    }
}

}  // namespace

void TF_NFe::MontaRelatorio() {
    Relatorio = std::make_unique<print::Report>("Relatorio");
    print::Report& r = *Relatorio;
    r.Page().paperSize = print::PaperSize::A4;
    r.Page().leftMargin = r.Page().topMargin = r.Page().rightMargin = r.Page().bottomMargin = 6.35;
    r.SetDataSet(Q_Relatorio);
    r.BeforePrint = [this](print::Report&, bool&) {
        Q_Relatorio->Close();
        Q_Relatorio->Open();
    };

    print::ReportBand& cabecalho = r.Band(print::BandType::PageHeader);
    cabecalho.SetHeight(30);
    auto& logo = cabecalho.Add<print::ReportImage>("ppImage1");
    logo.SetBounds(0, 0, 40, 20);
    logo.SetProportional(true);
    cabecalho.BeforePrint = [this, &logo](print::ReportBand&, bool&) {
        if (!logo.Enabled() || logoCarregado_) return;
        logoCarregado_ = true;
        try {
            if (auto figura = LogotipoEmpresa()) logo.SetPicture(figura->Data());
        } catch (...) {
            // A logo that cannot be read leaves the header without it.
        }
    };
    Bloco(cabecalho, Q_Relatorio, "Cab", 0,
          {{"", "FANTASIA_EMIT"}, {"", "ENDERECO_REMETENTE"}, {"", "MUNICIPIO_EMIT"}, {"", "FONE_EMITENTE"},
           {"No.", "NUMERO_DOCUMENTO"}, {"Série:", "SERIE"}, {"Saída: 1   Entrada: 2", "TIPO_NOTA"}});

    print::ReportGroup& nota = r.AddGroup("ppGroup1");
    nota.SetExpressionField("ID_NOTA_FISCAL");
    print::ReportBand& grupo = nota.Header();
    grupo.SetHeight(120);
    grupo.Add<print::ReportLabel>("Destinatario").SetCaption("Destinatário/Remetente");
    Bloco(grupo, Q_Relatorio, "Dest", 5,
          {{"NOME/RAZÂO SOCIAL", "NOME_DEST"}, {"CNPJ/CPF", "CNPJ_CPF_DESTINATARIO"}, {"DATA DA EMISSÂO", "DATA_EMISSAO_NOTA"},
           {"ENDEREÇO", "ENDERECO_DESTINATARIO"}, {"BAIRRO/ DISTRITO", "BAIRRO_DEST"},
           {"DATA DE SAÍDA/ENTRADA", "DATA_SAIDA_ENTRADA_NOTA"}, {"CEP", "CEP_DEST"}, {"MINICIPIO", "MUNICIPIO_DEST"},
           {"FONE/FAX", "TELEFONE_DEST"}, {"HORA DE SAÍDA", "HORA_SAIDA"}, {"INSCRIÇÃO ESTADUAL", "INSCRICAO_ESTADUAL_DEST"},
           {"UF", "UF_DEST"}, {"", "DESCRICAO_FATURAMENTO"}});
    auto& calculo = grupo.Add<print::ReportLabel>("CalculoImposto");
    calculo.SetBounds(0, 42, 80, 4);
    calculo.SetCaption("Cálculo do Imposto");
    Bloco(grupo, Q_Relatorio, "Imp", 46,
          {{"BASE DE CALCULO ICMS", "BASE_CALCULO_ICMS"}, {"VALOR DO ICMS", "VALOR_ICMS"},
           {"BASE DE CALCULO DE ICMS SUBSTITUIÇÂO", "BASE_CALCULO_ICMS_ST"}, {"VALOR DO ICMS SUBSTITUIÇÂO", "VALOR_ICMS_ST"},
           {"VALOR TOTAL DOS PRODUTOS", "TOTAL_PRODUTOS"}, {"VALOR DO FRETE", "VALOR_FRETE"}, {"VALOR DO SEGURO", "VALOR_SEGURO"},
           {"DESCONTO", "VALOR_DESCONTO"}, {"OUTRAS DESPESAS ACESSORIAS", "DESPESAS_ACESSORIAS"}, {"VALOR IPI", "VALOR_IPI"},
           {"VALOR TOTAL DA NOTA", "VALOR_TOTAL"}, {"INSCRIÇÃO ESTADUAL DO SUBST. TRIBUTÁRIO", "IEST"}});
    auto& transporte = grupo.Add<print::ReportLabel>("Transportador");
    transporte.SetBounds(0, 74, 120, 4);
    transporte.SetCaption("Transportador / Volumes Transportados");
    Bloco(grupo, Q_Relatorio, "Transp", 78,
          {{"RAZÂO SOCIAL", "XNOME_TRANS"}, {"FRETE POR CONTA (1-Emitente, 2-Destinatario)", "MODALIDADE_FRETES"},
           {"PLACA DO VEICULO", "PLACA"}, {"UF", "UF_PLACA"}, {"CNPJ / CPF", "CPF_CNPJ_TRANSPORTADORA"},
           {"ENDEREÇO", "XENDER_TRANS"}, {"MUNICIPIO", "XMUN_TRANS"}, {"INSCRIÇÂO ESTADUAL", "IE_TRANS"},
           {"QUANTIDADE", "QUANTIDADE_VOLUMES"}, {"ESPECIE", "ESPECIE_VOLUMES"}, {"MARCA", "MARCA"},
           {"PESO BRUTO", "PESO_BRUTO"}, {"PESO LIQUIDO", "PESO_LIQUIDO"}});
    grupo.BeforePrint = [this](print::ReportBand&, bool&) {
        Q_RelatorioFatura->Close();
        Q_RelatorioFatura->ParamByName("NOTA").SetValue(Q_Relatorio->FieldByName("ID_NOTA_FISCAL").Value());
        Q_RelatorioFatura->Open();
    };

    print::SubReport& fatura = r.AddSubReport("Fatura");
    fatura.SetDataSet(Q_RelatorioFatura);
    fatura.Header().SetEnabled(true);
    fatura.Header().SetHeight(5);
    Colunas(fatura, Q_RelatorioFatura, "Fat", 0, {{"Fatura", "NDUP"}, {"Data Vencimento", "DATA_VENCIMENTO"}, {"Valor", "VDUP"}});

    print::ReportBand& detalhe = r.Band(print::BandType::Detail);
    detalhe.SetHeight(1);
    detalhe.BeforePrint = [this](print::ReportBand&, bool&) {
        Q_RelatorioItens->Close();
        Q_RelatorioItens->ParamByName("NOTA").SetValue(Q_Relatorio->FieldByName("ID_NOTA_FISCAL").Value());
        Q_RelatorioItens->Open();
    };
    print::SubReport& itens = r.AddSubReport("Itens");
    itens.SetDataSet(Q_RelatorioItens);
    itens.Header().SetEnabled(true);
    itens.Header().SetHeight(10);
    auto& tituloItens = itens.Header().Add<print::ReportLabel>("DadosProduto");
    tituloItens.SetBounds(0, 0, 80, 4);
    tituloItens.SetCaption("Dados do Produto/Serviço");
    Colunas(itens, Q_RelatorioItens, "Item", 5,
            {{"Cod. Prod.", "CODIGO_PRODUTO"}, {"Descriçao do Produto/Serviço", "DESCRICAO"}, {"NCM/SH", "NCM"},
             {"CST", "CST_ICMS"}, {"CFOP", "CFOP"}, {"Unid.", "UNIDADE_MEDIDA"}, {"Qtd.", "QUANTIDADE"},
             {"Vlr. Unit.", "VALOR_UNITARIO_NUMERICO"}, {"Vlr. Total", "TOTAL_ITEM"}, {"BC. ICMS", "BASE_CALCULO_ICMS"},
             {"Vlr. ICMS", "VALOR_ICMS"}, {"Vlr. IPI", "VALOR_IPI"}, {"Aliq. ICMS", "ALIQUOTA_ICMS"},
             {"Aliq. IPI", "ALIQUOTA_IPI"}});

    print::ReportBand& rodape = nota.Footer();
    rodape.SetHeight(30);
    auto& adicionais = rodape.Add<print::ReportLabel>("DadosAdicionais");
    adicionais.SetBounds(0, 0, 80, 4);
    adicionais.SetCaption("Dados Adicionais");
    Bloco(rodape, Q_Relatorio, "Adic", 5,
          {{"INFORMAÇÔES COMPLEMENTARES", "INFORMACOES_COMPLEMENTARES"}, {"RESERVADO AO FISCO", "INFORMACOES_ADICIONAIS_FISCO"}});
}

bool TF_NFe::Conferencia() {
    Q_Relatorio->Close();
    Q_Relatorio->Open();
    const bool comNotas = !Q_Relatorio->IsEmpty();
    F_Preview = ui::Create<TF_Preview>(this);
    LiberaJanela<TF_Preview> libera{F_Preview};
    F_Preview->Execute(*Relatorio);
    return comNotas;
}
