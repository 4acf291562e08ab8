#pragma once
// The two small containers of the JWW and JWS readers and the JWW writer:
// the class map of one object list being read (TJWWList), and the block
// definitions of a file with the member records of each (TJWWBlockList).
// One implementation serves both file kinds; the JWS figure loader keeps its
// own instances, so a figure preview never touches an open drawing.

#include "exchange/jww/jww_records.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// One entry of the class map: a class name and its map index.
struct NoList {
    QByteArray CDataString;
    int32_t No = 0;
};

class TJWWList {
public:
    // Names longer than `maxNameLength` bytes are cut to it (the JWW map keeps
    // 255); a negative bound keeps them whole (the JWS map).
    explicit TJWWList(int maxNameLength = 255) : maxNameLength_(maxNameLength) {}

    void AddItem(int32_t No, const QByteArray& str);
    int GetCount() const { return static_cast<int>(FList.size()); }
    // The entry at position i; an empty entry (No 0) outside the list.
    NoList GetItem(int i) const;
    // The entry whose No equals i (the last one added when several do); No 0
    // and an empty name when none does.
    NoList GetNoByItem(int32_t i) const;

private:
    std::vector<NoList> FList;
    std::unordered_map<int32_t, size_t> lastByNo_; // map index -> position in FList
    int maxNameLength_;
};

// Block definitions and their members. The members of the definition at
// position p of the definition list are the Count records that follow those
// of the definitions before it, in the order added. Lookups take a
// definition number i (m_nNumber) and a member index j inside it; a position
// outside the members answers Typerr and leaves a caller's record untouched.
class TJWWBlockList {
public:
    // Empties the definitions and the members; the list stays usable.
    void Init();

    void AddBlockList(const CDataList& CData);
    void AddDataListSen(const CDataSen& D);
    void AddDataListEnko(const CDataEnko& D);
    void AddDataListTen(const CDataTen& D);
    void AddDataListMoji(const CDataMoji& D);
    void AddDataListSunpou(const CDataSunpou& D);
    void AddDataListSolid(const CDataSolid& D);
    void AddDataListBlock(const CDataBlock& D);

    int GetBlockListCount() const { return static_cast<int>(FBlockList_.size()); }
    // The definition numbered i (the last when several are); `result` keeps
    // what it held when none is (a negative i never matches).
    void GetBlockList(int i, CDataList& result) const;
    // Count of the definition numbered i (the last when several are); 0 when
    // none is.
    int GetDataListCount(int i) const;
    // The kind of member j of the first definition numbered i.
    CDataType GetCDataType(int i, int j) const;
    // Member j of the first definition numbered i, copied into `result` when
    // it is of the method's kind; otherwise `result` keeps what it held.
    void GetCDataSen(int i, int j, CDataSen& result) const;
    void GetCDataEnko(int i, int j, CDataEnko& result) const;
    void GetCDataTen(int i, int j, CDataTen& result) const;
    void GetCDataMoji(int i, int j, CDataMoji& result) const;
    void GetCDataSunpou(int i, int j, CDataSunpou& result) const;
    void GetCDataSolid(int i, int j, CDataSolid& result) const;
    void GetCDataBlock(int i, int j, CDataBlock& result) const;

    // The stored lists in the order added, for the writer and for walking a
    // file's definitions as they came.
    const std::vector<CDataList>& FBlockList() const { return FBlockList_; }
    size_t GetMemberCount() const { return FDataList_.size(); }
    // The position in the whole member list of member 0 of the first
    // definition numbered i: member j of that definition, as the lookups
    // above take it, lies at this position + j.
    int64_t MemberStart(int i) const { return memberPosition(i, 0); }
    // The kind of the member at a position of the whole member list
    // (FDataType); Typerr outside it.
    CDataType MemberType(size_t pos) const;
    // Calls f with the member at a position of the whole member list, as its
    // own record type; nothing outside the list.
    template <class F>
    void VisitMember(size_t pos, F&& f) const;

    bool operator==(const TJWWBlockList& o) const;

private:
    struct MemberRef {
        CDataType type;
        uint32_t index; // into the array of its kind
    };
    template <class R>
    void addMember(CDataType type, std::vector<R>& v, const R& d);
    template <class R>
    void getMember(int i, int j, CDataType type, const std::vector<R>& v, R& result) const;
    int64_t memberPosition(int i, int j) const;

    std::vector<CDataList> FBlockList_;
    std::vector<MemberRef> FDataList_; // with FDataType, the kind of each member
    std::vector<CDataSen> sen_;
    std::vector<CDataEnko> enko_;
    std::vector<CDataTen> ten_;
    std::vector<CDataMoji> moji_;
    std::vector<CDataSunpou> sunpou_;
    std::vector<CDataSolid> solid_;
    std::vector<CDataBlock> block_;
    // Definition number -> start of the first definition's members, and
    // -> position of the last definition with that number.
    std::unordered_map<uint32_t, int64_t> firstStart_;
    std::unordered_map<uint32_t, size_t> lastDefinition_;
    int64_t countTotal_ = 0; // the Counts of all definitions added
};

template <class F>
void TJWWBlockList::VisitMember(size_t pos, F&& f) const
{
    if (pos >= FDataList_.size())
        return;
    const MemberRef m = FDataList_[pos];
    switch (m.type) {
    case CDataType::Sen: f(sen_[m.index]); break;
    case CDataType::Enko: f(enko_[m.index]); break;
    case CDataType::Ten: f(ten_[m.index]); break;
    case CDataType::Moji: f(moji_[m.index]); break;
    case CDataType::Sunpou: f(sunpou_[m.index]); break;
    case CDataType::Solid: f(solid_[m.index]); break;
    case CDataType::Block: f(block_[m.index]); break;
    case CDataType::Typerr: break;
    }
}
