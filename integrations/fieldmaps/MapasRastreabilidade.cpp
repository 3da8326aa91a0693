#include "integrations/fieldmaps/MapasRastreabilidade.h"

#include <string>
#include <vector>

#include "framework/ListagemModulo.h"

TMapaJSON* MapaLoteAbate = nullptr;
TMapaJSON* MapaNotaProdutor = nullptr;
TMapaJSON* MapaTipificacaoCarcaca = nullptr;
TMapaJSON* MapaPesoCarcacaLote = nullptr;
TMapaJSON* MapaPesoCarcaca = nullptr;
TMapaJSON* MapaCarcacaLote = nullptr;
TMapaJSON* MapaFornecedorLote = nullptr;
TMapaJSON* MapaLadoCarcaca = nullptr;

namespace {

constexpr MapaDoGrupo kGrupo[] = {{"MapaLoteAbate", &MapaLoteAbate},
                                   {"MapaNotaProdutor", &MapaNotaProdutor},
                                   {"MapaTipificacaoCarcaca", &MapaTipificacaoCarcaca},
                                   {"MapaPesoCarcacaLote", &MapaPesoCarcacaLote},
                                   {"MapaPesoCarcaca", &MapaPesoCarcaca},
                                   {"MapaCarcacaLote", &MapaCarcacaLote},
                                   {"MapaFornecedorLote", &MapaFornecedorLote},
                                   {"MapaLadoCarcaca", &MapaLadoCarcaca}};

void Lista(std::vector<std::string>& linhas) { ListaMapas(linhas, kGrupo); }

}  // namespace

void IniciaMapasRastreabilidade() {
    if (MapaLoteAbate) return;
    using enum TJSONTipoCampo;
    MapaLoteAbate = MapaPorColuna({
        {"NUMERO_ORDEM_PRODUCAO", "nr_op", tpString},
        {"DATA_ABATE", "dt_abate", tpDate},
        {"CNPJ_FRIGORIFICO", "cnpj_emp_destino", tpString},
        {"PROPRIEDADE_RURAL", "faz_nome", tpString},
        {"NUMERO_CAR", "faz_num_car", tpString},
        {"INCRA", "faz_num_incra", tpString},
        {" ", "faz_num_lar_lau", tpString},
        {" ", "faz_num_licenca_ambiental", tpString},
        {" ", "faz_num_licenca_operacao", tpString},
        {"NIRF", "faz_num_nirf", tpString},
        {" ", "faz_num_sisbov", tpString},
        {"PROPRIEDADE_ENDERECO", "faz_endereco", tpString},
        {"PROPRIEDADE_CIDADE", "faz_cidade", tpString},
        {"PROPRIEDADE_ESTADO", "faz_estado", tpString},
        {"PROPRIEDADE_CEP", "faz_cep", tpString},
        {"ID_LOTE_ECOTRACE", "nr_lote_abate", tpString},
        {"SEQUENCIA", "nr_escala_abate", tpString},
        {"SEQUENCIA_INICIAL_LOTE", "nr_seq_abate", tpString},
        {"CURRAIS", "nr_currais", tpString},
        {"SIGLA", "mercado", tpString},
        {"QUANTIDADE", "qtde", tpInteger},
        {"ESPECIE", "tipo_animal", tpString},
        {"GTAS", "gtas", tpString},
        {"NOME_PRODUTOR", "prod_nome_razaosocial", tpString},
        {"CNPJ_PROPRIEDADE", "prod_cpf_cnpj", tpString},
        {"INSCRICAO_PRODUTOR", "prod_num_ie", tpString},
        {"NUMERO_RG", "prod_rg", tpString},
        {"RG_ORGAO_EMISSOR", "prod_rg_orgaoemissor", tpString},
        {"DATA_NASCIMENTO_FORNECEDOR", "prod_dt_nascimento", tpDate},
        {"ENDERECO", "prod_endereco", tpString},
        {"CIDADE", "prod_cidade", tpString},
        {"UF", "prod_estado", tpString},
        {"CEP", "prod_cep", tpString},
        {"E_MAIL", "prod_email", tpString},
        {" ", "dt_alteracao_escala", tpDate},
        {"NUMERO_MONITORAMENTO_TAC", "id_monitoramento", tpString},
    }).release();
    MapaNotaProdutor = MapaPorColuna({
        {"CHAVE_ACESSO", "chave", tpString},
        {"NUMERO_NOTA_FISCAL_PRODUTOR", "numero", tpString},
        {"SERIE", "serie", tpString},
    }).release();
    MapaTipificacaoCarcaca = MapaPorColuna({
        {"id_acabamento", "in_id_acabamento", tpInteger},
        {"id_conformacao", "in_id_conformacao", tpInteger},
        {"id_contusao", "in_flag_contusao", tpInteger},
        {"data_abate", "in_dt_abate", tpDate},
        {"id_destino_abate", "in_id_destino_abate", tpInteger},
        {"id_destino_mercado", "in_id_destino_mercado", tpNumeric},
        {"st_genero_animal", "in_st_genero_animal", tpString},
        {"st_forn_cpf_cnpj", "in_st_forn_cpf_cnpj", tpString},
        {"id_escala_abate", "in_nr_escala_abate", tpInteger},
        {"id_empresa_abate", "in_id_empresa_abate", tpString},
        {"st_forn_ie", "in_st_forn_ie", tpString},
        {"id_status_integracao", "in_id_status_integracao", tpInteger},
        {"nr_banda", "in_nr_banda", tpInteger},
        {"id_maturidade", "in_id_maturidade", tpInteger},
        {"nr_lote_abate", "in_nr_lote_abate", tpString},
        {"id_raca", "in_id_raca", tpInteger},
        {"nr_sequencial", "in_nr_sequencial", tpInteger},
        {"nr_sequencial_final", "in_nr_sequencial_final", tpInteger},
        {"st_sisbov", "in_st_sisbov", tpString},
        {"st_chip", "in_st_chip", tpString},
        {"peso", "in_peso", tpNumeric},
        {"in_dif", "in_dif", tpString},
        {"cod_barra_ind", "in_cod_barra_ind", tpString},
    }).release();
    MapaPesoCarcacaLote = MapaPorColuna({
        {"DATA_ABATE", "in_dt_abate", tpDate},
        {"SEQUENCIA", "in_nr_sequencial", tpInteger},
        {"CARCACA", "in_nr_banda", tpInteger},
        {"PESO", "in_peso", tpNumeric},
        {"ID_LOTE_ECOTRACE", "in_nr_lote_abate", tpString},
    }).release();
    MapaPesoCarcaca = MapaPorColuna({
        {"DATA_ABATE", "in_dt_abate", tpDate},
        {"SEQUENCIA", "in_nr_sequencial", tpInteger},
        {"CARCACA", "in_nr_banda", tpInteger},
        {"PESO", "in_peso", tpNumeric},
    }).release();
    MapaCarcacaLote = MapaPorColuna({
        {"DATA_ABATE", "in_dt_abate", tpDate},
        {"SEQUENCIA", "in_nr_sequencial", tpInteger},
        {"CARCACA", "in_nr_banda", tpInteger},
        {"ID_LOTE_ECOTRACE", "in_nr_lote_abate", tpString},
    }).release();
    MapaFornecedorLote = MapaPorColuna({
        {"data_abate", "v_dt_abate", tpDate},
        {"st_forn_cpf_cnpj", "v_forn_cpf_cnpj", tpString},
        {"st_forn_ie", "v_forn_ie", tpString},
        {"forn_nfs", "v_forn_nfes", tpString},
        {"nr_lote_abate", "v_nr_lote_abate", tpString},
        {"nr_sequencial", "v_nr_sequencial", tpInteger},
        {"nr_sequencial_final", "v_nr_sequencial_final", tpInteger},
        {"id_escala_abate", "v_nr_escala_abate", tpInteger},
    }).release();
    MapaLadoCarcaca = MapaPorColuna({
        {"dt_abate", "in_dt_abate", tpDate},
        {"nr_sequencial", "in_nr_sequencial", tpInteger},
        {"nr_lote_abate", "in_nr_lote_abate", tpString},
        {"nr_lado", "in_nr_lado", tpInteger},
    }).release();
    RegistraListador(Lista);
}

std::size_t FinalizaMapasRastreabilidade() { return LiberaGrupo(kGrupo); }
