#pragma once
// What the EPEC contingency list asks of the e-document manager that opened it: its selection
// of invoices (IN-list key 1) reopened, its resolve run over a list, and its progress log.
namespace db {
class DataSet;
}  // namespace db
namespace ui {
class RichEdit;
}  // namespace ui

namespace edoc {

class ResolucaoEPEC {
public:
    virtual ~ResolucaoEPEC() = default;
    // The manager's selection query reopened on IN-list key 1; the dataset it gives.
    virtual db::DataSet& reabrirSelecao() = 0;
    virtual void resolver(db::DataSet& notas) = 0;
    virtual ui::RichEdit& progresso() = 0;
};

}  // namespace edoc
