#pragma once
// Les liens des tables lus à l'envers. Les enregistrements se désignent dans un
// seul sens : une union nomme son mari, sa femme et ses enfants, un individu sa
// famille des parents et ses familles propres. Pour savoir qui lit la date ou
// le lieu d'un individu ou d'une union, il faut le sens inverse : les unions qui
// nomment un individu, les individus qui nomment une union.
#include <vector>

struct CGenealogie;
class CIndividu;
class CUnion;

// Des listes d'indices rangées d'un seul tenant : la liste k va de
// m_indices[m_debuts[k]] à m_indices[m_debuts[k + 1]] exclu.
class CListesIndices {
public:
    struct Plage {
        const int* debut;
        const int* fin;
        const int* begin() const { return debut; }
        const int* end() const { return fin; }
    };

    Plage operator[](int k) const
    {
        return {m_indices.data() + m_debuts[k], m_indices.data() + m_debuts[k + 1]};
    }

    // Construction en deux passes : Compter pour chaque entrée de chaque liste,
    // Preparer, puis Ajouter dans le même ordre.
    void Commencer(int nbListes);
    void Compter(int k) { ++m_debuts[k + 1]; }
    void Preparer();
    void Ajouter(int k, int indice) { m_indices[m_places[k]++] = indice; }

private:
    std::vector<int> m_debuts;
    std::vector<int> m_places;
    std::vector<int> m_indices;
};

struct CLiensInverses {
    CListesIndices m_conjointDe;  // individu → unions dont il est le mari ou la femme
    CListesIndices m_enfantDe;    // individu → unions qui le comptent parmi leurs enfants
    CListesIndices m_filiation;   // union → individus qui la donnent pour famille des parents
    CListesIndices m_familleDe;   // union → individus qui la comptent parmi leurs familles propres

    // Les indices des enregistrements dans leurs tables ; −1 pour un pointeur
    // nul ou hors des emplacements utilisés.
    int IndiceIndividu(const CIndividu* individu) const;
    int IndiceUnion(const CUnion* u) const;

    explicit CLiensInverses(const CGenealogie& genealogie);

private:
    const CIndividu* m_individus = nullptr;
    const CUnion* m_unions = nullptr;
    int m_nbIndividus = 0;
    int m_nbUnions = 0;
};
