#pragma once
// Automatic listings: the columns of a grid as a columnar report of the grid's dataset,
// one line per record, turning to landscape when the columns do not fit.
#include <string>

#include "framework/Relatorio_Default.h"

namespace db {
class DataSet;
}
namespace ui {
class DBGrid;
class cxGridDBTableView;
class cxGridDBBandedTableView;
}  // namespace ui

// The column-adding engine shared by both generations; positions in designer units.
class ListagemColunas {
public:
    static constexpr double LarguraRetrato = 718;
    static constexpr double GanhoPaisagem = 328;  // the wider band of a landscape page
    // Pixel height of the Arial of the detail band's texts.
    double FonteDetalhe = 13;

protected:
    ListagemColunas(TF_Relatorio_Default5& relatorio, print::ReportBand& cabecalho, print::ReportBand& detalhe)
        : relatorio_(relatorio), cabecalho_(cabecalho), detalhe_(detalhe) {}
    void AdicionaColuna(const std::string& titulo, double largura, const std::string& campo,
                        print::Alignment alinhamentoTitulo, print::Alignment alinhamentoDado);
    void Liga(db::DataSet* dataSet) { dataSet_ = dataSet; }
    db::DataSet* dataSet_ = nullptr;

private:
    TF_Relatorio_Default5& relatorio_;
    print::ReportBand& cabecalho_;
    print::ReportBand& detalhe_;
    double larguraBanda_ = LarguraRetrato;
    double proximaEsquerda_ = 1;
    int colunas_ = 0;
};

class TF_Listagem5 : public TF_Relatorio_Default5, public ListagemColunas {
public:
    TF_Listagem5();
    void CriaRelatorio(ui::DBGrid& Grid);
    void CriaRelatorio(ui::cxGridDBTableView& View);
    void CriaRelatorio(ui::cxGridDBBandedTableView& View);

    print::ReportBand& ColumnHeaderBand1;
    print::ReportBand& DetailBand1;
    print::ReportShape& FrameRodape;
};

class TF_Listagem : public TF_Relatorio_Default, public ListagemColunas {
public:
    TF_Listagem();
    void CriaRelatorio(ui::DBGrid& Grid);

    print::ReportBand& ColumnHeaderBand1;
    print::ReportBand& DetailBand1;
    print::ReportShape& FrameRodape;
};

struct ListagemAutomaticaPedido;
// The browse windows' printout: builds the listing of the grid, titles it, shows it in the
// report viewer and frees it.
void ImprimeListagem(const ListagemAutomaticaPedido& pedido);

extern TF_Listagem5* F_Listagem5;
extern TF_Listagem* F_Listagem;
